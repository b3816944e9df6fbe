/*
 * Gives the harnesses the state they share for a whole process: a temporary game folder, the
 * drawing set-up, the opened game data and the checks made after an input. BeginInput has to run
 * first, since it makes the folder that the file helpers write into. LevelData leads to
 * OpenGameData and from there to OpenDrawing, each doing its work once and returning early
 * afterwards. A fatal report from the game travels as an exception that Guarded swallows, while a
 * failed check aborts the process.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/exit.h"
#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"
#include "platform/ffs.h"
#include "platform/settings.h"
#include "tools/ffs_writer.h"
#include "tools/loaded_block.h"
#include "city/maps.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {
namespace fs = std::filesystem;

// The vector is a local static because Registration objects call this during static
// initialisation, when a global in this file might not be constructed yet.
std::vector<NamedHarness>& Harnesses() {
  static std::vector<NamedHarness> all;
  return all;
}

namespace {

// Becomes the terminator in BeginInput. The exception unwinds to the nearest Guarded; a report
// raised outside one leaves the harness itself.
[[noreturn]] void Throw(int code) { throw host::ProcessEnded{code}; }

// Empty until MakeFolder has run, which is how BeginInput knows whether the folder still has to be
// made.
std::string& Folder() {
  static std::string folder;
  return folder;
}

// The error code form keeps a failed removal from throwing, as an exception leaving an exit
// handler would terminate the process. An abort skips exit handlers, so the folder then stays
// behind.
void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(Folder(), ec);
}

void MakeFolder() {
  // Headless, as the tests run: a fatal report prints its box instead of asking a display for one.
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
  // real folder name afterwards.
  std::string templ = (base / "kvfuzz-XXXXXX").string();
  if (!::mkdtemp(templ.data())) std::abort();
  Folder() = templ;
  host::SetGameFolder(templ);
  // BeginInput has already constructed the static string in Folder, so this handler runs before
  // that string is destroyed.
  std::atexit(RemoveFolder);
}

}  // namespace

void BeginInput() {
  if (Folder().empty()) MakeFolder();
  host::ResetExitState();
  host::SetTerminator(Throw);
  ClearError();
}

// Catches only ProcessEnded; other exceptions pass through. Whatever follows the fatal call in
// `body` is skipped, so a flag set as its last statement tells whether it ran to the end.
void Guarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const host::ProcessEnded&) {
  }
}

// `relative` must not begin with a slash, because joining an absolute path would replace the
// folder instead of extending it.
std::string Native(const std::string& relative) { return (fs::path(Folder()) / relative).string(); }

void WriteFile(const std::string& relative, const uint8_t* data, size_t size) {
  fs::path p = Native(relative);
  fs::create_directories(p.parent_path());
  // Truncation matters when a short input follows a longer one under the same name; otherwise the
  // old tail would remain.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void CopyFromGameFolder(const std::string& relative) {
  // Overwriting lets a folder be copied again over files that an earlier harness wrote; without it
  // the copy would throw on the first existing file. Extra files in the target stay.
  fs::copy(fs::path(KV_GAME_DIR) / relative, Native(relative),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string GameDir(const std::string& relative) {
  std::string dir = "c:\\" + relative + "\\";
  return dir;
}

void OpenDrawing() {
  static bool open = false;
  if (open) return;
  open = true;
  CopyFromGameFolder("palettes");
  std::snprintf(PaletteDir, sizeof PaletteDir, "%s", GameDir("palettes").c_str());
  gcDetectPixelFormat(0xF800, 0x07E0);
  AllocScreenBuffers();
  // A fatal input must not free what every input draws with.
  host::ResetExitState();
  EmptySpriteSlots();
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

uint8_t* Loaded(const uint8_t* data, size_t size) {
  return tools::LoadedBlock(tools::Bytes(data, data + size));
}

namespace {

// The folder of a working directory variable.
const char* DirFolder(const char* dir) {
  // Compares the addresses of the directory variables, not their text, so the answer holds even
  // when another harness has changed the contents. A pointer that matches none of them is taken as
  // the sound directory.
  if (dir == DataDir) return "data";
  if (dir == GfxDir) return "gfx";
  if (dir == FlicsDir) return "flics";
  if (dir == PaletteDir) return "palettes";
  if (dir == SettingsDir) return "settings";
  return "sfx";
}

// Keeps the opened containers apart from the game's globals, which the LevelData destructor sets
// to null, so that the next LevelData can put them back without opening anything again.
struct Containers {
  FFS* data = nullptr;
  FFS* gfx = nullptr;
  FFS* flics = nullptr;
};

const Containers& OpenGameData() {
  static Containers open;
  static bool done = false;
  if (done) return open;
  done = true;
  OpenDrawing();
  for (const char* folder : {"data", "settings", "gfx", "flics"}) CopyFromGameFolder(folder);
  std::vector<tools::Member> members;
  std::string why;
  if (!tools::ReadContainer("c:\\data\\DATA.FIL", members, why)) {
    std::fprintf(stderr, "fuzz: %s\n", why.c_str());
    std::abort();
  }
  // Lays each member beside the container as a plain file, which is what a LevelData with
  // `plainData` reads.
  for (const tools::Member& m : members) WriteFile("data/" + m.name, m.data.data(), m.data.size());
  ReadInstallation();
  // The globals are set along with the record, before ReadSettings runs below.
  open.data = DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
  open.gfx = GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsDirectAccess);
  open.flics = FlicsFfs = FfsOpen("c:\\flics\\DATA.FIL", 2, kFfsDirectAccess);
  if (!open.data || !open.gfx || !open.flics) {
    std::fprintf(stderr, "fuzz: the game folder's containers do not open\n");
    std::abort();
  }
  ReadSettings();
  if (!PaletteTables)
    PaletteTables = static_cast<uint16_t*>(MemAlloc(kPaletteTablesSize, "RGB palettes"));
  // As in OpenDrawing, what was opened here has to outlast an input that ends in a fatal report.
  host::ResetExitState();
  return open;
}

}  // namespace

LevelData::LevelData(bool plainData) {
  const Containers& open = OpenGameData();
  // The installation's directories, which other harnesses point elsewhere.
  Language = 0;
  for (char* dir : {DataDir, GfxDir, FlicsDir, PaletteDir, SettingsDir, SfxDir})
    std::snprintf(dir, kDirSize, "%s", GameDir(DirFolder(dir)).c_str());
  DataFfs = plainData ? nullptr : open.data;
  GfxFfs = open.gfx;
  FlicsFfs = open.flics;
}

// Other harnesses read their own files from these directories.
LevelData::~LevelData() { DataFfs = GfxFfs = FlicsFfs = nullptr; }

namespace {

void Fail(const char* what, const char* why) {
  std::fprintf(stderr, "fuzz: %s: %s\n", what, why);
  std::abort();
}

// A set bit in freeBits marks a free slot: slot 37 is bit 5 of word 1. The range test comes first
// so that a slot number outside the pool never indexes the bit array.
bool InUse(const OPPN* rec) {
  uint32_t slot = OppnSlot(rec);
  return slot < kOppnSlots && !((OppnArea->freeBits[slot / 32] >> (slot % 32)) & 1);
}

}  // namespace

// Aborts instead of throwing, so a check that fails inside a Guarded body cannot be mistaken for
// an accepted fatal report.
void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

void CheckObjectLists(const char* what) {
  if (!OppnList) return;
  for (const auto& [next, prev] : kSentinelLists) {
    // The walk starts at the sentinel, so the first record's back link must point to it.
    const OPPN* before = OppnList;
    uint32_t steps = 0;
    for (const OPPN* c = (OppnList->*next).get(); c; c = (c->*next).get()) {
      // A list without a cycle cannot visit more records than the pool has slots, so a higher
      // count proves a loop and also bounds the walk.
      if (++steps > kOppnSlots) Fail(what, "a list runs round");
      if (!InUse(c)) Fail(what, "a free slot on a list");
      if ((c->*prev).get() != before) Fail(what, "a back link does not match");
      before = c;
    }
  }
}

void CheckLoadedMap(const char* what) {
  if (MapWidth <= 0 || MapHeight <= 0 || !MapTiles || !MapFlags) Fail(what, "no layers");
  auto onMap = [](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; };
  if (NumHBlks < 0 || NumHBlks > kMaxHBlks) Fail(what, "a house block count out of range");
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    // Both corners belong to the block, so x1 and y1 must themselves lie on the map, and a block
    // of one tile has equal corners.
    if (!onMap(r.x0, r.y0) || !onMap(r.x1, r.y1) || r.x0 > r.x1 || r.y0 > r.y1)
      Fail(what, "a house block off the map");
    for (int32_t n : HBlkList[b].neighbours)
      if (n < -1 || n > NumHBlks) Fail(what, "a neighbour that is no block");
  }
  for (int32_t b : HQBlocks)
    if (b < -1 || b >= NumHBlks) Fail(what, "a headquarters block that is no block");
  // A null array is accepted as long as the count is zero.
  if (NumPreloadedHouses < 0 || (NumPreloadedHouses > 0 && !PreloadedHouses))
    Fail(what, "a preloaded house count without houses");
  for (int32_t i = 0; i < NumPreloadedHouses; ++i)
    if (!onMap(PreloadedHouses[i].x, PreloadedHouses[i].y)) Fail(what, "a preloaded house off the map");
}

// Reads the bytes as little-endian words; an odd last byte is dropped. With three people, the
// bytes FE FF 05 00 give k = 5 and 5 % 3 = 2, so the slot and id of people[2] are written in place
// of the two input words.
std::vector<uint16_t> CommandWordsOver(const uint8_t* data, size_t size, size_t maxWords) {
  std::vector<const OPPN*> people;
  ForEachCharacter([&](const OPPN* p) { people.push_back(p); });
  std::vector<const HOUSE*> houses;
  // The record whose next is null ends the list and is not collected as a house.
  if (pHouseList)
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) houses.push_back(h);
  std::vector<uint16_t> words;
  for (size_t i = 0; i + 1 < size && words.size() < maxWords; i += 2) {
    uint16_t w = static_cast<uint16_t>(data[i] | data[i + 1] << 8);
    // A marker in the last whole word has no k behind it and goes through as an ordinary word.
    if ((w == 0xFFFE || w == 0xFFFD) && i + 3 < size) {
      uint16_t k = static_cast<uint16_t>(data[i + 2] | data[i + 3] << 8);
      // k is consumed even when there is nobody to name; the marker word itself is then written
      // below.
      i += 2;
      if (w == 0xFFFE && !people.empty()) {
        const OPPN* p = people[k % people.size()];
        words.push_back(static_cast<uint16_t>(OppnSlot(p)));
        words.push_back(static_cast<uint16_t>(p->id));
        continue;
      }
      if (w == 0xFFFD && !houses.empty()) {
        const HOUSE* h = houses[k % houses.size()];
        // The slot number is the distance from the first slot, so it relies on the houses lying in
        // one array.
        words.push_back(static_cast<uint16_t>(h - HouseSlot(0)));
        words.push_back(static_cast<uint16_t>(h->id));
        continue;
      }
    }
    words.push_back(w);
  }
  return words;
}

}  // namespace fuzz
