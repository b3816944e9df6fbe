/*
 * Sets up drawing so that a pixel read back tells which palette table and index it came from, and
 * turns frames and buffers into text that tests can compare. PrinterTest prepares the shared
 * globals in order: pixel format, screen buffers, self-naming tables, then background fill and
 * clip window. Banks registered through it belong to their slots and are freed in TearDown.
 * GameBanksTest builds on that state, adds the game's containers and swaps the real tables back
 * in.
 */
#include "tests/platform/sprite_fixture.h"

#include "tools/loaded_block.h"

#include <cstdio>
#include <cstring>

#include "host/exit.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "platform/clip_window.h"

namespace testsupport {

// The width comes from the first row, so all rows must have the same length or the pixel count
// will not match the size. No rows give a 0 by 0 image.
tools::SpriteImage Art(int32_t dx, int32_t dy, const std::vector<std::string>& rows) {
  tools::SpriteImage image{dx, dy, rows.empty() ? 0 : static_cast<int32_t>(rows[0].size()),
                           static_cast<int32_t>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) image.pixels.push_back(c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
  return image;
}

uint8_t* LoadedCopy(const tools::Bytes& bytes) { return tools::LoadedBlock(bytes); }

std::string Rows(const std::vector<std::string>& rows) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) out += (i ? "\n" : "") + rows[i];
  return out;
}

namespace {

// With table 54 the value 54 * 256 + 3 reads as '3' and 55 * 256 + 3 as 'C'. The background and
// its halved form are tested first, as they name no table.
char Describe(uint16_t v, int32_t table) {
  if (v == kBackground) return '.';
  if (v == ((kBackground & HalfMask) >> 1)) return '#';
  int32_t t = v >> 8, i = v & 0xFF;
  if (i >= 1 && i <= 9 && t == table) return static_cast<char>('0' + i);
  if (i >= 1 && i <= 9 && t == table + 1) return static_cast<char>('A' + i - 1);
  return '?';
}

// The pitch counts pixels, not bytes, and the rectangle must lie inside the buffer. Line breaks go
// between rows and not after the last, to match what Rows builds.
std::string Read(const uint16_t* buffer, int32_t pitch, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t table) {
  std::string out;
  for (int32_t row = y; row < y + h; ++row) {
    if (row > y) out += '\n';
    for (int32_t col = x; col < x + w; ++col) out += Describe(buffer[row * pitch + col], table);
  }
  return out;
}

}  // namespace

namespace {
void SelfNamingTables() {
  // The entry number fits 16 bits as long as there are at most 256 tables; beyond that the cast
  // would make names repeat.
  for (int32_t i = 0; i < kPaletteTableCount * kPaletteEntries; ++i) PaletteTables[i] = static_cast<uint16_t>(i);
}
}  // namespace

void PrinterTest::SetUp() {
  GameFolderTest::SetUp();
  CopyFolder(std::string(KV_GAME_DIR) + "/palettes", Native("palettes"));
  // The folder must be known before the tables are read from it.
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
  gcDetectPixelFormat(0xF800, 0x07E0);
  AllocScreenBuffers();
  // This has to follow the steps that create the tables, because loading them would overwrite the
  // names.
  SelfNamingTables();
  // The buffer sizes are in bytes and a pixel takes two, hence the halving.
  for (size_t i = 0; i < kWorkBufferSize / 2; ++i) WorkBuffer[i] = kBackground;
  for (size_t i = 0; i < kMapBufferSize / 2; ++i) MapBuffer[i] = kBackground;
  RestoreRecording = 1;
  EmptySpriteSlots();
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  DrawDepth = 100;
}

void PrinterTest::TearDown() {
  FreeSpriteSlots();
  FreeScreenBuffers();
  FreePalettes();
  // The tile pointers are only forgotten here, not freed.
  TileGraphics = nullptr;
  TileCount = 0;
  TilePalette = nullptr;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  GameFolderTest::TearDown();
}

uint8_t* PrinterTest::Bank(int32_t slot, const std::map<int32_t, tools::SpriteImage>& frames, bool shadow,
                           int32_t palette) {
  tools::SpriteBankWriter writer(slot, shadow);
  for (const auto& [n, image] : frames) writer.Set(n, image);
  uint8_t* data = LoadedCopy(writer.Build());
  // The positive id makes the slot the owner, so a caller may read the returned data but must not
  // free it.
  RegisterSpriteBank(data, SpriteId(slot, 0), shadow ? 1 : 0, palette, -1, -1);
  return data;
}

std::string PrinterTest::Picture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t table) const {
  return Read(WorkBuffer, kScreenWidth, x, y, w, h, table);
}

std::string PrinterTest::MapPicture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t table) const {
  return Read(MapBuffer, kMapBufferWidth, x, y, w, h, table);
}

void PrinterTest::SetPriority(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t value) {
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t col = x; col < x + w; ++col)
      PriorityMap[(row - DrawTarget.priorityY) * kMapBufferWidth + col - DrawTarget.priorityX] = value;
}

std::string PrinterTest::Fatal(const std::function<void()>& body) {
  std::string log = ExpectFatal(body);
  // The report ran the exit handlers, which freed the tables.
  host::ResetExitState();
  // A null pointer shows that the exit handlers freed the tables; they are loaded again and
  // renamed, so the test can go on drawing.
  if (!PaletteTables) {
    LoadPalettes();
    SelfNamingTables();
  }
  return log;
}

void PrinterTest::Composite(int32_t n, std::vector<CompositePart> parts) {
  // A sprite of -1 ends the part list.
  parts.push_back({-1, 0, 0, 0});
  // The table entry keeps raw pointers. When the outer vector grows, the inner vectors are moved
  // and keep their storage, and the boxes live on the heap, so earlier entries stay valid.
  compositeParts_.push_back(std::move(parts));
  compositeBoxes_.push_back(std::make_unique<CompositeBox>(CompositeBox{-1, -1, -1, -1}));
  CompositeSprites[n] = {compositeParts_.back().data(), compositeBoxes_.back().get()};
}

void GameBanksTest::SetUp() {
  PrinterTest::SetUp();
  for (const char* folder : {"data", "gfx", "flics"})
    CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
  OpenGameContainers();
  ASSERT_TRUE(DataFfs && GfxFfs && FlicsFfs);
  FreePalettes();
  LoadPalettes();  // the real tables again
}

void GameBanksTest::TearDown() {
  FreeFonts();
  for (FFS** ffs : {&DataFfs, &GfxFfs, &FlicsFfs}) {
    // A test may have closed a container and cleared its pointer already.
    if (*ffs) FfsClose(*ffs);
    *ffs = nullptr;
  }
  PrinterTest::TearDown();
}

uint8_t PrinterTest::PriorityAt(int32_t x, int32_t y) const {
  return PriorityMap[(y - DrawTarget.priorityY) * kMapBufferWidth + x - DrawTarget.priorityX];
}

}  // namespace testsupport
