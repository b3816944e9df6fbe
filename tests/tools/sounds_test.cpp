// The generated sounds read by independent decoders (soxi for the WAV files, wildmidi's XMI
// converter for the tunes), and the effects checked for being shaped sound, not silence or noise.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/paths.h"
#include "host/xmi.h"
#include "platform/sound.h"
#include "tests/support/game_folder.h"
#include "tools/dataset.h"
#include "tools/ffs_writer.h"
#include "tools/gen_sounds_internal.h"

namespace {

namespace fs = std::filesystem;

// Only standard output comes back and the exit status is dropped, so callers must judge a command
// by what it printed or wrote. An empty string can also mean that the pipe could not be opened.
std::string Shell(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// The shell's own lookup prints something only for a program it finds, so empty output means
// missing and the test skips.
bool Have(const char* program) {
  return !Shell(std::string("command -v ") + program + " 2>/dev/null").empty();
}

class GeneratedSoundsTest : public testsupport::GameFolderTest {
 protected:
  // Reads the six sound containers of the built game into files_, under keys such as
  // "sfx/NAME.WAV". The base set-up runs first, then the game folder points at the real data just
  // for reading, and at the end it returns to the test's folder.
  void SetUp() override {
    GameFolderTest::SetUp();
    host::SetGameFolder(KV_GAME_DIR);
    std::string why;
    for (const char* folder :
         {tools::kSfxFolder, tools::kLangSfxFolders[0], tools::kLangSfxFolders[1],
          tools::kLangSfxFolders[2], tools::kLangSfxFolders[3], tools::kLangSfxFolders[4]}) {
      std::string path = std::string("C:\\") + folder + "\\" + tools::kContainerName;
      // Only the path gets backslashes; the key in files_ keeps the folder's own slashes, which
      // the tests rely on when they look up "sfx/...".
      for (char& c : path)
        if (c == '/') c = '\\';
      std::vector<tools::Member> members;
      ASSERT_TRUE(tools::ReadContainer(path, members, why)) << why;
      for (tools::Member& m : members)
        files_[std::string(folder) + "/" + m.name] = std::move(m.data);
    }
    host::SetGameFolder(folder_);
  }
  // Writes the members whose names end in `suffix` to the test folder; their paths.
  std::vector<std::string> Extract(const std::string& suffix) {
    std::vector<std::string> paths;
    for (const auto& [name, data] : files_) {
      // The length test must come first: for a name shorter than the suffix the unsigned
      // subtraction would wrap and compare would throw.
      if (name.size() < suffix.size() ||
          name.compare(name.size() - suffix.size(), suffix.size(), suffix))
        continue;
      std::string path = Native(name);
      fs::create_directories(fs::path(path).parent_path());
      WriteFile(name, data);
      paths.push_back(path);
    }
    return paths;
  }
  std::map<std::string, tools::Bytes> files_;
};

TEST_F(GeneratedSoundsTest, EveryWavReadsWithSoxiAs22050HzMono16Bit) {
  if (!Have("soxi")) GTEST_SKIP() << "soxi is not installed";
  std::vector<std::string> paths = Extract(".WAV");
  ASSERT_GT(paths.size(), 400u);
  // Batches of 100 keep each command line short. soxi prints one line per file in argument order,
  // so line k of a batch belongs to paths[k].
  for (size_t i = 0; i < paths.size(); i += 100) {
    std::string list;
    size_t end = std::min(paths.size(), i + 100);
    for (size_t k = i; k < end; ++k) list += " '" + paths[k] + "'";
    for (const char* field : {"-r", "-c", "-b"}) {
      std::string said = Shell(std::string("soxi ") + field + list + " 2>&1");
      std::istringstream lines(said);
      std::string line;
      size_t k = i;
      const char* want = field[1] == 'r' ? "22050" : field[1] == 'c' ? "1" : "16";
      for (; k < end && std::getline(lines, line); ++k)
        EXPECT_EQ(line, want) << paths[k] << " " << field;
      // Fewer lines than files leaves k short of end; the start of the output, error text
      // included, is then shown.
      EXPECT_EQ(k, end) << field << said.substr(0, 300);
    }
  }
}

// Counts the note-ons with a velocity in a standard MIDI file.
int MidiNotes(const tools::Bytes& b) {
  // MIDI numbers are big-endian: the bytes 00 00 01 2C give 1 * 256 + 44 = 300.
  auto be = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b[at + i];
    return v;
  };
  int notes = 0;
  // The header chunk is 8 bytes of tag and length plus 6 of data, so the first track starts at 14.
  size_t p = 14;
  while (p + 8 <= b.size()) {
    // A chunk's length leaves out its own 8 bytes of tag and length. Chunks that are not tracks
    // are stepped over whole.
    size_t end = p + 8 + be(p + 4, 4);
    bool track = std::memcmp(&b[p], "MTrk", 4) == 0;
    size_t q = p + 8;
    uint8_t status = 0;
    while (track && q < end && q < b.size()) {
      while (b[q] & 0x80) ++q;  // the delta time
      ++q;
      // Running status: a byte with the top bit clear is already data, so the previous status
      // stays in force and q does not move. After 90 3C 40, the bytes 00 3E 40 are a second
      // note-on.
      if (b[q] & 0x80) status = b[q++];
      if (status == 0xFF) {
        // Steps over the meta event's type byte; its length follows, seven bits to a byte. 81 00
        // gives 1 * 128 + 0 = 128.
        q += 1;
        uint32_t len = 0;
        do len = (len << 7) | (b[q] & 0x7F);
        while (b[q++] & 0x80);
        q += len;
      } else if (status == 0xF0 || status == 0xF7) {
        uint32_t len = 0;
        do len = (len << 7) | (b[q] & 0x7F);
        while (b[q++] & 0x80);
        q += len;
      } else {
        // Program change and channel pressure carry one data byte, the other channel messages two.
        // A wrong size here would put every later event out of step.
        int size = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if ((status & 0xF0) == 0x90 && b[q + 1] > 0) ++notes;
        q += size;
      }
    }
    p = end;
  }
  return notes;
}

TEST_F(GeneratedSoundsTest, EveryTuneConvertsWithWildmidiToOurReadersNoteCount) {
  if (!Have("wildmidi")) GTEST_SKIP() << "wildmidi is not installed";
  for (const MusicRecord& tune : MusicTable) {
    const tools::Bytes& xmi = files_[std::string("sfx/") + tune.midiFile];
    host::XmiSequence seq;
    ASSERT_TRUE(host::ReadXmi(xmi.data(), xmi.size(), seq)) << tune.midiFile;
    WriteFile(tune.midiFile, xmi);
    std::string mid = Native(std::string(tune.midiFile) + ".mid");
    // The converter's output and status are ignored; whether the .mid file can be read afterwards
    // decides.
    Shell("wildmidi -x '" + mid + "' '" + Native(tune.midiFile) + "' >/dev/null 2>&1");
    tools::Bytes converted;
    ASSERT_TRUE(tools::ReadWholeFile(mid, converted)) << tune.midiFile;
    ASSERT_GT(converted.size(), 14u);
    // A floor on the count, so that two readers agreeing on a nearly empty tune does not pass.
    EXPECT_GT(seq.noteCount, 100) << tune.midiFile;
    EXPECT_EQ(MidiNotes(converted), seq.noteCount) << tune.midiFile;
  }
}

TEST(ComposedMusicTest, EachTuneHasItsOwnTempoKeyAndInstrumentsAndEndsOnItsLoop) {
  std::map<std::string, int> seen;
  for (int t = 0; t < kMusicTunes; ++t) {
    tools::Score s = tools::ComposeTune(t);
    std::string sig = std::to_string(s.programs[0]) + "/" + std::to_string(s.programs[1]) + "/" +
                      std::to_string(s.programs[2]);
    // The count is 0 before the first increment, so a second tune with the same three programs
    // fails.
    EXPECT_EQ(seen[sig]++, 0) << "tune " << t << " repeats the instruments " << sig;
    for (const tools::ScoreNote& n : s.notes) ASSERT_LE(n.tick + n.duration, s.length) << t;
  }
}

// Spectral flatness of the loudest stretch: near 1 for white noise, low for shaped sound.
double Flatness(const std::vector<int16_t>& pcm) {
  // The length must be a power of two for the transform below. A clip shorter than this returns 0,
  // so its caller's flatness limit cannot fail it.
  const size_t n = 1024;
  if (pcm.size() < n) return 0;
  size_t best = 0;
  double bestEnergy = -1;
  // Windows overlap by half, so a burst cut by one window's edge lies well inside the next.
  for (size_t at = 0; at + n <= pcm.size(); at += n / 2) {
    double e = 0;
    for (size_t i = 0; i < n; ++i) e += double(pcm[at + i]) * pcm[at + i];
    if (e > bestEnergy) bestEnergy = e, best = at;
  }
  std::vector<std::complex<double>> x(n);
  // The Hann window fades both ends to zero, so that the cut edges do not smear energy over the
  // bins.
  for (size_t i = 0; i < n; ++i) x[i] = pcm[best + i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / n));
  // Puts the samples in bit-reversed order, which the in-place transform needs: j is i with its
  // ten bits mirrored, so 1 pairs with 512. The test i < j swaps each pair once, not back again.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Joins transforms of half the length into longer ones, from 2 up to 1024; u runs through the
  // powers of the root w.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u = 1;
      for (size_t k = 0; k < len / 2; ++k, u *= w) {
        auto a = x[i + k], b = x[i + k + len / 2] * u;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
  double logSum = 0, sum = 0;
  // Bin 0 is the constant offset and the upper half mirrors the lower, so both are left out. The
  // tiny addend keeps the logarithm finite for an empty bin.
  for (size_t k = 1; k < n / 2; ++k) {
    double p = std::norm(x[k]) + 1e-9;
    logSum += std::log(p);
    sum += p;
  }
  size_t bins = n / 2 - 1;
  // Geometric mean over arithmetic mean: equal powers give 1, while powers 1 and 100 give 10 /
  // 50.5, about 0.2.
  return std::exp(logSum / bins) / (sum / bins);
}

TEST_F(GeneratedSoundsTest, EveryEffectIsShapedSoundNeitherSilenceNorNoise) {
  for (int32_t i = 1; i < kSfxRows; ++i) {
    if (!SfxTable[i].stem) continue;
    const tools::Bytes& wav = files_[std::string("sfx/") + SfxTable[i].stem + ".WAV"];
    // Looking up a missing name in files_ yields an empty entry, which stops here before the
    // header size is subtracted.
    ASSERT_GT(wav.size(), 44u) << SfxTable[i].stem;
    std::vector<int16_t> pcm((wav.size() - 44) / 2);
    std::memcpy(pcm.data(), wav.data() + 44, pcm.size() * 2);
    int peak = 0;
    // Widened to int first, so that -32768 has a positive counterpart.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int{s}));
    EXPECT_GT(peak, 8000) << SfxTable[i].stem;
    EXPECT_LT(Flatness(pcm), 0.35) << SfxTable[i].stem;
  }
}

}  // namespace
