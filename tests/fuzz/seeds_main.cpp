// fuzz_seeds <game folder> <corpus folder>: the seed corpus of every harness, one folder each,
// made from the generated game folder's files.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/paths.h"
#include "platform/balance_scramble.h"
#include "platform/frame_map.h"
#include "platform/text_ids.h"
#include "screens/popups_internal.h"
#include "tests/fuzz/seed_inputs.h"
#include "tools/bytes.h"
#include "tools/ffs_writer.h"
#include "tools/install_store.h"

namespace fs = std::filesystem;

namespace {

// Inputs larger than this make slow seeds; the fuzzer works from the smaller files.
constexpr size_t kMaxSeed = 256 * 1024;

// Writes seeds as root/harness/name. Inputs that are too large or cannot be written are left out
// without an error, and `written` counts only those that reached the disk.
struct Corpus {
  std::string root;
  int written = 0;
  void Add(const std::string& harness, const std::string& name, const tools::Bytes& bytes) {
    if (bytes.size() > kMaxSeed) return;
    fs::create_directories(fs::path(root) / harness);
    if (!tools::WriteFileAtomically((fs::path(root) / harness / name).string(), bytes)) return;
    ++written;
  }
};

// Puts a harness's selector bytes in front of the file's data. The sprites harness, for example,
// takes slot and shadow from the first two bytes and the bank from the rest.
tools::Bytes Prefixed(std::initializer_list<uint8_t> prefix, const tools::Bytes& data) {
  tools::Bytes out(prefix);
  tools::PutBytes(out, data);
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The length test guards the subtraction, which would wrap round for a name shorter than the
  // ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <game folder> <corpus folder>\n");
    return 2;
  }
  host::SetGameFolder(argv[1]);
  Corpus corpus{argv[2]};

  // Every bank file's slot and shadow flag.
  std::map<std::string, std::pair<int32_t, int32_t>> banks;
  // Later assignments win, so a file listed in both tables keeps the slot and shadow flag of its
  // start-up row.
  for (const SpriteBankFile& b : kHouseBankFiles) banks[b.file] = {b.slot, b.shadow};
  for (const SpriteBankFile& b : kStartupBanks) banks[b.file] = {b.slot, b.shadow};
  banks[kMiceBankFile.file] = {kMiceBankFile.slot, kMiceBankFile.shadow};

  // The pop-up styles with banks of their own, in style order.
  std::vector<std::string> popupBanks;
  // A bank's position in this list becomes the first byte of its popups seed, so styles without a
  // bank must not take up a position.
  for (const PopupStyle& s : kPopupStyles)
    if (s.bank) popupBanks.push_back(s.bank);

  for (const char* folder : {"data", "gfx", "flics", "sfx"}) {
    std::string path = std::string("c:\\") + folder + "\\DATA.FIL";
    tools::Bytes whole;
    // Whole containers above kMaxSeed are dropped by Add; the small container built further down
    // still covers their format.
    if (tools::ReadWholeFile((fs::path(argv[1]) / folder / "DATA.FIL").string(), whole))
      corpus.Add("containers", std::string(folder) + ".FIL", Prefixed({0}, whole));
    std::vector<tools::Member> members;
    std::string why;
    if (!tools::ReadContainer(path, members, why)) {
      std::fprintf(stderr, "fuzz_seeds: %s\n", why.c_str());
      return 1;
    }
    // A small container of a few members, for the container harness.
    std::vector<tools::Member> few;
    // Both counters start again for each container, so the limits and the rotation below apply per
    // folder.
    int smallWavs = 0;
    int flcs = 0;
    for (const tools::Member& m : members) {
      const std::string& n = m.name;
      // Stands apart from the chain below: a member chosen for the small container still becomes a
      // seed of its own kind.
      if (few.size() < 4 && m.data.size() < 4096) few.push_back(m);
      for (size_t i = 0; i < popupBanks.size(); ++i)
        if (n == popupBanks[i]) corpus.Add("popups", n, Prefixed({static_cast<uint8_t>(i)}, m.data));
      if (EndsWith(n, ".FLC")) {
        // Each picture at two of the harness's places, in turn.
        corpus.Add("flc", n, Prefixed({static_cast<uint8_t>(flcs % 7)}, m.data));
        // The second place is three further on, modulo 7: the first picture gets 0 and 3, the
        // fifth gets 4 and 0.
        corpus.Add("flc", n + "-2", Prefixed({static_cast<uint8_t>((flcs + 3) % 7)}, m.data));
        ++flcs;
      } else if (n.rfind("TEXT.", 0) == 0) {
        // The language byte is the index whose text code matches what follows "TEXT.", so that the
        // harness writes the data back under the same file name.
        for (uint8_t language = 0; language < kLanguageCount; ++language)
          if (n.substr(5) == LanguageTable[language].textCode)
            corpus.Add("texts", n, Prefixed({language}, m.data));
      } else if (n == "RQ.INI") {
        corpus.Add("balance", n, m.data);
        tools::Bytes plain = m.data;
        // A file that already starts with the plain mark is left alone, because running the
        // unscrambler over it would garble it. The seed above keeps the stored form, so both ways
        // of loading are covered.
        if (!plain.empty() && plain[0] != kRqPlainMark) RqUnscramble(plain.data(), plain.size());
        corpus.Add("balance", "RQ-plain.INI", plain);
      } else if (n == "FONTS.SPR") {
        // Must be tested before the general .SPR case, which would otherwise send the fonts to the
        // sprites harness.
        corpus.Add("fonts", n, m.data);
      } else if (EndsWith(n, ".SPR") || EndsWith(n, ".SHD")) {
        auto bank = banks.find(n);
        // A bank in none of the tables gets a map object slot, and its ending decides whether it
        // counts as shadows.
        int32_t slot = bank != banks.end() ? bank->second.first : kSlotMapObjects1;
        int32_t shadow = bank != banks.end() ? bank->second.second : EndsWith(n, ".SHD");
        corpus.Add("sprites", n, Prefixed({static_cast<uint8_t>(slot), static_cast<uint8_t>(shadow)}, m.data));
      } else if (EndsWith(n, ".DAT")) {
        // The same map file serves three harnesses, and none of them gets a selector byte.
        corpus.Add("maps", n, m.data);
        corpus.Add("chunks", n, m.data);
        corpus.Add("map_play", n, m.data);
      } else if (EndsWith(n, ".XMI")) {
        corpus.Add("sound", n, Prefixed({1}, m.data));
      } else if (EndsWith(n, ".WAV") && m.data.size() < 16384 && ++smallWavs <= 12) {
        // The first byte separates sampled sound (0) from music (1). The counter is raised last in
        // the condition, so only files below the size limit use up the twelve places.
        corpus.Add("sound", n, Prefixed({0}, m.data));
      }
    }
    // The small one through the system handles, loaded whole and cut at 13 x 40 bytes.
    if (!few.empty())
      corpus.Add("containers", std::string(folder) + "-few.FIL", Prefixed({1 | 40 << 1}, tools::BuildContainer(few)));
  }

  for (const char* name : {"INSTALL.DAT", "SYSTEM.INI"}) {
    tools::Bytes file;
    // A missing file only means one seed fewer. The first byte is 1 for INSTALL.DAT and 0 for
    // SYSTEM.INI.
    if (tools::ReadWholeFile((fs::path(argv[1]) / "settings" / name).string(), file))
      corpus.Add("settings", name, Prefixed({static_cast<uint8_t>(name[0] == 'I' ? 1 : 0)}, file));
  }
  tools::Bytes store;
  if (tools::ReadWholeFile(tools::InstallStorePath(argv[1]), store)) corpus.Add("store", "settings-store", store);
  // Unlike the single files above, this folder has to exist, as the iterator throws when it cannot
  // open it.
  for (const auto& entry : fs::directory_iterator(fs::path(argv[1]) / "palettes")) {
    tools::Bytes file;
    if (tools::ReadWholeFile(entry.path().string(), file))
      corpus.Add("palettes", entry.path().filename().string(), file);
  }
  for (const fuzz::SeedInput& seed : fuzz::GeneratedSeeds()) corpus.Add(seed.harness, seed.name, seed.bytes);

  std::printf("fuzz_seeds: %d seeds\n", corpus.written);
  return 0;
}
