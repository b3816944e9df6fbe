/*
 * The tests draw diamond-shaped map tiles and compare the pixels with pictures written as text,
 * one character per pixel. The fixture builds two tiles in memory and points the tile globals at
 * them. PrintTile then draws into the map buffer, read back with MapPicture, while PrintTileMasked
 * draws where Picture reads and also consults the depths set with SetPriority. A last test,
 * without the fixture, checks how SetClipWindow sets the clip edges and the draw target.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/clip_window.h"
#include "tests/platform/sprite_fixture.h"

namespace {

using testsupport::Rows;

constexpr int32_t kTable = 100;
// Pixels per row, from the top. They add up to 256 and a tile stores only these pixels, row after
// row without gaps, so one running pointer can fill a whole tile.
constexpr int32_t kWidths[kTileRows] = {4, 8, 12, 16, 20, 24, 28, 32, 28, 24, 20, 16, 12, 8, 4};

class TilePrinterTest : public testsupport::PrinterTest {
 protected:
  void SetUp() override {
    testsupport::PrinterTest::SetUp();
    // Tile 0 is all index 1; tile 1 marks each row's left half 1, right half 2, except that the
    // first row is 3 and 4 and the last 5 and 6, so that mirroring and flipping show.
    tiles_.assign(2 * kTileBytes, 1);
    uint8_t* t = tiles_.data() + kTileBytes;
    for (int32_t r = 0; r < kTileRows; ++r) {
      uint8_t left = r == 0 ? 3 : r == kTileRows - 1 ? 5 : 1;
      for (int32_t i = 0; i < kWidths[r]; ++i) *t++ = i < kWidths[r] / 2 ? left : left + 1;
    }
    // The printer reads the vector's storage through this pointer, so it has to be set again
    // whenever a test refills or resizes tiles_.
    TileGraphics = tiles_.data();
    TileCount = 2;
    TilePalette = PaletteTable(kTable);
  }
  std::vector<uint8_t> tiles_;
};

TEST_F(TilePrinterTest, ATileIsADiamondOfFifteenRows) {
  // The x given is the left end of the four-pixel top row. The widest row reaches 14 pixels
  // further left, so the picture is taken from 50 - 14 = 36.
  PrintTile(50, 10, 0);
  EXPECT_EQ(MapPicture(36, 10, 32, kTileRows, kTable),
            Rows({"..............1111..............",
                  "............11111111............",
                  "..........111111111111..........",
                  "........1111111111111111........",
                  "......11111111111111111111......",
                  "....111111111111111111111111....",
                  "..1111111111111111111111111111..",
                  "11111111111111111111111111111111",
                  "..1111111111111111111111111111..",
                  "....111111111111111111111111....",
                  "......11111111111111111111......",
                  "........1111111111111111........",
                  "..........111111111111..........",
                  "............11111111............",
                  "..............1111.............."}));
}

TEST_F(TilePrinterTest, MirrorAndFlipReorderRowsAndPixels) {
  struct Case {
    uint32_t flags;
    const char* top;
    const char* middle;
    const char* bottom;
  } cases[] = {
      {0, "3344", "1111111111111111222222222222222", "5566"},
      {kTileMirror, "4433", "2222222222222222111111111111111", "6655"},
      {kTileFlip, "5566", "1111111111111111222222222222222", "3344"},
      {kTileMirror | kTileFlip, "6655", "2222222222222222111111111111111", "4433"},
  };
  int32_t x = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // The flags share one argument with the tile number, here tile 1.
    PrintTile(x, 100, static_cast<int32_t>(1 | c.flags));
    EXPECT_EQ(MapPicture(x, 100, 4, 1, kTable), c.top);
    EXPECT_EQ(MapPicture(x - 14, 107, 31, 1, kTable), c.middle);
    EXPECT_EQ(MapPicture(x, 114, 4, 1, kTable), c.bottom);
    // Tiles are at most 32 pixels wide, so steps of 40 keep the cases from overlapping.
    x += 40;
  }
}

TEST_F(TilePrinterTest, PlainTilesIgnoreDepthAndWriteIndexZeroLikeAnyOther) {
  PriorityMap[50 * kMapBufferWidth + 300] = 255;
  tiles_.assign(kTileBytes, 0);
  TileGraphics = tiles_.data();
  TileCount = 1;
  PrintTile(300, 50, 0);
  // A printer that took index 0 as transparent would leave the background here instead of the
  // table's first colour.
  EXPECT_EQ(MapBuffer[50 * kMapBufferWidth + 300], PaletteTable(kTable)[0]);
  // At the buffer's edges only the part inside is drawn; a tile the map does not have, nothing.
  PrintTile(-10, -5, 0);
  // Both corner pixels are inside a cut tile. With the tile at (-10, -5), screen row 0 is tile row
  // 5, 24 pixels wide from x = -20 to 3, so pixel (0, 0) is drawn.
  PrintTile(kMapBufferWidth - 3, kMapBufferHeight - 4, 0);
  EXPECT_EQ(MapBuffer[0], PaletteTable(kTable)[0]);
  uint16_t corner = MapBuffer[kMapBufferWidth * kMapBufferHeight - 1];
  PrintTile(400, 400, 5);
  EXPECT_EQ(MapBuffer[400 * kMapBufferWidth + 402], testsupport::kBackground);
  EXPECT_EQ(MapBuffer[kMapBufferWidth * kMapBufferHeight - 1], corner);
}

TEST_F(TilePrinterTest, MaskedTilesGoBehindAndDarkenInShadowsWithoutWritingTheMap) {
  DrawDepth = 100;  // drawn below 2 x 25 = 50
  SetPriority(100, 100, 1, 1, 50);
  SetPriority(101, 100, 1, 1, 48);
  SetPriority(102, 100, 1, 1, 1);
  PrintTileMasked(100, 100, 1);
  // The tile's top row is 3344 and the four depths are 50, 48, 1 and 0: the first pixel is hidden,
  // the second drawn plainly, the third darkened (D) and the fourth drawn plainly.
  EXPECT_EQ(Picture(100, 100, 4, 1, kTable), ".3D4");
  EXPECT_EQ(PriorityAt(101, 100), 48);
  EXPECT_EQ(PriorityAt(102, 100), 1);
  // Out of view the depths read as 0.
  PrintTileMasked(300, 500, 1);
  EXPECT_EQ(Picture(300, 500, 4, 1, kTable), "3344");
}

TEST(ClipWindowTest, TheTargetAndClipFollowTheFlagAndStayInsideTheBuffer) {
  ViewRect = {0, 32, 800, 416};
  // The arguments are left, top, width and height, and the stored right and bottom are one past
  // the last pixel: 10 + 30 = 40 and 20 + 40 = 60.
  SetClipWindow(10, 20, 30, 40, 0);
  EXPECT_EQ((std::vector<int32_t>{ClipWindow.left, ClipWindow.right, ClipWindow.top, ClipWindow.bottom}),
            (std::vector<int32_t>{10, 40, 20, 60}));
  EXPECT_EQ(DrawTarget.toMap, 0);
  EXPECT_EQ(DrawTarget.width, kScreenWidth);
  EXPECT_EQ((std::vector<int32_t>{DrawTarget.priorityX, DrawTarget.priorityY}), (std::vector<int32_t>{-16, 24}));
  // The left edge -5 is raised to 0; the right edge -5 + 900 = 895 and the bottom 600 + 20 = 620
  // are cut to the map buffer's size.
  SetClipWindow(-5, 600, 900, 20, 1);
  EXPECT_EQ(DrawTarget.toMap, 1);
  EXPECT_EQ((std::vector<int32_t>{DrawTarget.priorityX, DrawTarget.priorityY}), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ((std::vector<int32_t>{ClipWindow.left, ClipWindow.right, ClipWindow.top, ClipWindow.bottom}),
            (std::vector<int32_t>{0, kMapBufferWidth, 600, kMapBufferHeight}));
  // The clip window is global and no fixture resets it here, so the whole screen is put back.
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

}  // namespace
