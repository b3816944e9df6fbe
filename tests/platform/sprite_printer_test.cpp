#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/printers.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "platform/clip_window.h"
#include "tests/platform/sprite_fixture.h"

namespace {

using testsupport::Art;
using testsupport::Rows;

constexpr int32_t kSlot = 20, kShadowSlot = 21, kTable = 100;

int32_t Frame(int32_t n, uint32_t flags = 0) {
  return static_cast<int32_t>(static_cast<uint32_t>(SpriteId(kSlot, n)) | flags);
}

// DrawDepth 100 prints at priority 2 x 25 + 4 = 54.
constexpr int32_t kDepth = 100, kP = 54;

class SpritePrinterTest : public testsupport::PrinterTest {
 protected:
  void SetUp() override {
    testsupport::PrinterTest::SetUp();
    DrawDepth = kDepth;
    Bank(kSlot, {{0, Art(0, 0, {"1234", "5.67", "8899"})},
                 {1, Art(-2, 0, {"1111"})},
                 {2, Art(0, 0, {"1111111111111111"})},
                 {3, Art(1, 0, {"123"})},
                 {4, Art(0, 0, {"1111", "2.22", "3333", "4444"})},
                 {5, Art(0, 0, {"1"})},
                 {7, Art(0, 0, {"12"})},
                 {8, Art(0, 0, {"34"})},
                 {9, Art(0, 0, {"1234567891234567.123456789"})}},
         false, kTable);
    Bank(kShadowSlot, {{0, Art(0, 0, {"1111"})}}, true, kTable);
  }
};

TEST_F(SpritePrinterTest, TheDefaultModeTestsDepthAndDarkensOverShadows) {
  SetPriority(101, 100, 1, 1, kP + 6);  // in front: hidden
  SetPriority(103, 100, 1, 1, kP - 2);  // behind: drawn
  SetPriority(100, 102, 1, 1, 1);       // a shadow: darkened
  SetPriority(103, 102, 1, 1, kP + 1);
  REGN* r = PrintSprite(Frame(0), 100, 100);
  EXPECT_EQ(Picture(100, 100, 4, 3, kTable), Rows({"1.34", "5.67", "H89."}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ((std::vector<int32_t>{r->x, r->y, r->width, r->height}), (std::vector<int32_t>{100, 100, 4, 3}));

  // With the no-darkening flag the shadowed pixel keeps its own colour.
  SetPriority(200, 102, 1, 1, 1);
  PrintSprite(Frame(0, kPrintNoDarken), 200, 100);
  EXPECT_EQ(Picture(200, 100, 4, 3, kTable), Rows({"1234", "5.67", "8899"}));
}

// Long runs go eight pixels at a time; a shadowed pixel among the eight sends them the slow way.
TEST_F(SpritePrinterTest, TheDefaultModeTestsEveryPixelOfLongRuns) {
  SetPriority(102, 300, 1, 1, kP + 6);
  SetPriority(105, 300, 1, 1, kP);  // level: hidden
  SetPriority(110, 300, 1, 1, kP - 2);
  SetPriority(120, 300, 1, 1, 3);
  SetPriority(124, 300, 1, 1, kP + 2);
  PrintSprite(Frame(9), 100, 300);
  EXPECT_EQ(Picture(100, 300, 26, 1, kTable), "12.45.7891234567.123D567.9");
  SetPriority(120, 300, 1, 1, 3);
  PrintSprite(Frame(9, kPrintNoDarken), 100, 300);
  EXPECT_EQ(Picture(100, 300, 26, 1, kTable), "12.45.7891234567.1234567.9");
}

// Mirrored, the same row is tested pixel by pixel right to left; the columns on either side of
// a print keep their pixels, also where a row ends short of eight pixels and at the buffer's last
// row and column.
TEST_F(SpritePrinterTest, LongRunsMirroredAndAtTheBufferEdgesLeaveTheirNeighbours) {
  SetPriority(123, 310, 1, 1, kP + 6);  // frame column 2 mirrored
  SetPriority(120, 310, 1, 1, kP);      // column 5
  SetPriority(115, 310, 1, 1, kP - 2);  // column 10
  SetPriority(105, 310, 1, 1, 3);       // column 20
  SetPriority(101, 310, 1, 1, kP + 2);  // column 24
  PrintSprite(Frame(9, kPrintMirror), 125, 310);
  EXPECT_EQ(Picture(92, 310, 42, 1, kTable), "........9.765D321.7654321987.54.21........");
  PrintSprite(Frame(9, kPrintMirror | kPrintNoDarken), 125, 310);
  EXPECT_EQ(Picture(92, 310, 42, 1, kTable), "........9.7654321.7654321987.54.21........");

  const struct {
    int32_t frame, x, y;
    uint32_t flags;
    int32_t rowY;
    const char* row;  // up to 12 pixels of row rowY from x - 4
  } cases[] = {
      {0, 200, 200, 0, 200, "....1234...."},
      {0, 203, 200, kPrintMirror, 202, ".9988......."},
      {0, 796, 597, 0, 599, "....8899"},  // the buffer's last pixels
      {0, 3, 0, kPrintMirror, 0, "4321........"},  // its first
      {2, 796, 599, 0, 599, "....1111"},
      {2, 3, 599, kPrintMirror, 599, "1111........"},
  };
  for (const auto& c : cases) {
    PrintSprite(Frame(c.frame, c.flags), c.x, c.y);
    const int32_t left = std::max(c.x - 4, 0);
    const int32_t width = std::min<int32_t>(12, kScreenWidth - left);
    EXPECT_EQ(Picture(left, c.rowY, width, 1, kTable), c.row) << c.x << "," << c.y;
  }
}

TEST_F(SpritePrinterTest, WriteModeRaisesThePriorityMapByColumn) {
  SetClipWindow(0, 0, kMapBufferWidth, kMapBufferHeight, 1);
  WritePriority = 1;
  // Columns 198 to 201: distance -2 to 1 from the anchor, column priority p.
  PriorityMap[50 * kMapBufferWidth + 198] = kP + 6;
  PriorityMap[50 * kMapBufferWidth + 199] = kP;
  PriorityMap[50 * kMapBufferWidth + 200] = 10;
  PriorityMap[50 * kMapBufferWidth + 201] = 1;  // a shadow is never darkened in write mode
  PrintSprite(Frame(1), 200, 50);
  EXPECT_EQ(MapPicture(198, 50, 4, 1, kTable), "..11");
  const uint8_t* row = PriorityMap + 50 * kMapBufferWidth;
  EXPECT_EQ((std::vector<int>{row[198], row[199], row[200], row[201]}), (std::vector<int>{kP + 6, kP, kP, kP}));

  // The distance falloff lowers the columns away from the anchor: -2 up to 3 pixels, -4 up to 11,
  // -6 up to 19.
  PrintSprite(Frame(2), 300, 60);
  const uint8_t* far = PriorityMap + 60 * kMapBufferWidth + 300;
  for (int32_t d : {0, 3, 4, 11, 12, 15}) EXPECT_EQ(far[d], kP + 2 - 2 * ((d + 4) / 8) - 2) << d;
  // The flat falloff keeps every column at p.
  PrintSprite(Frame(2, kPrintFlatFalloff), 300, 70);
  for (int32_t d = 0; d < 16; ++d) EXPECT_EQ(PriorityMap[70 * kMapBufferWidth + 300 + d], kP) << d;

  // A print flagged not to write the map is tested as in the default mode and leaves the map.
  PriorityMap[80 * kMapBufferWidth + 400] = kP - 2;
  PriorityMap[80 * kMapBufferWidth + 401] = kP;
  PrintSprite(Frame(7, kPrintNoPriorityWrite), 400, 80);
  EXPECT_EQ(MapPicture(400, 80, 2, 1, kTable), "1.");
  EXPECT_EQ(PriorityMap[80 * kMapBufferWidth + 400], kP - 2);
}

TEST_F(SpritePrinterTest, NoDepthTestAndFalloffModes) {
  SetPriority(100, 100, 20, 3, 255);
  NoDepthTest = 1;
  PrintSprite(Frame(7), 100, 100);
  NoDepthTest = 0;
  PrintSprite(Frame(7, kPrintNoDepthTest), 110, 100);
  EXPECT_EQ(Picture(100, 100, 12, 1, kTable), "12........12");

  // Falloff: drawn where the byte lies below the column priority, 54 near the anchor, 52 from 4
  // pixels and 50 from 12.
  SetPriority(100, 110, 16, 1, 51);
  PrintSprite(Frame(2, kPrintFalloff), 100, 110);
  EXPECT_EQ(Picture(100, 110, 16, 1, kTable), "111111111111....");
}

TEST_F(SpritePrinterTest, AMirroredFrameTurnsAboutItsAnchor) {
  PrintSprite(Frame(3), 100, 100);  // "123" from x + 1
  REGN* r = PrintSprite(Frame(3, kPrintMirror), 100, 101);
  EXPECT_EQ(Picture(96, 100, 8, 2, kTable), Rows({".....123", ".321...."}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 96);  // the leftmost column 97, widened to a pixel pair
  EXPECT_EQ(r->width, 4);
}

TEST_F(SpritePrinterTest, TeamTablesAndPaletteShiftsLastOnePrint) {
  Bank(78, {{0, Art(0, 0, {"12"})}}, false, 54);
  PrintSprite(SpriteId(78, 0), 100, 100);  // the default colour set 1: table 56
  EXPECT_EQ(Picture(100, 100, 2, 1, 56), "12");
  SpriteRemap = 3;
  PrintSprite(SpriteId(78, 0), 100, 102);
  EXPECT_EQ(Picture(100, 102, 2, 1, 60), "12");
  EXPECT_EQ(SpriteRemap, 1);
  SpritePaletteShift = 512;  // the table after: the darkened colours
  PrintSprite(SpriteId(78, 0), 100, 104);
  EXPECT_EQ(Picture(100, 104, 2, 1, 56), "AB");
  EXPECT_EQ(SpritePaletteShift, 0);
  // Tables outside the team families take no colour set.
  SpriteRemap = 3;
  PrintSprite(Frame(7), 100, 106);
  EXPECT_EQ(Picture(100, 106, 2, 1, kTable), "12");
  // The state is reset also when nothing was drawn.
  SpriteRemap = 4;
  SpritePaletteShift = 512;
  EXPECT_EQ(PrintSprite(Frame(6), 100, 108), nullptr);
  EXPECT_EQ(SpriteRemap, 1);
  EXPECT_EQ(SpritePaletteShift, 0);
}

TEST_F(SpritePrinterTest, ClippingDrawsAndReportsTheVisiblePartOnly) {
  SetClipWindow(101, 101, 2, 2, 0);
  REGN* r = PrintSprite(Frame(4), 100, 100);
  EXPECT_EQ(Picture(100, 100, 4, 4, kTable), Rows({"....", "..2.", ".33.", "...."}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ((std::vector<int32_t>{r->x, r->y, r->width, r->height}), (std::vector<int32_t>{100, 101, 4, 2}));
  // Wholly outside: nothing drawn, nothing recorded.
  int32_t count = RestoreList.count;
  EXPECT_EQ(PrintSprite(Frame(4), 103, 100), nullptr);
  EXPECT_EQ(PrintSprite(Frame(4), 90, 90), nullptr);
  EXPECT_EQ(RestoreList.count, count);
  // A clip window beyond the buffer is kept inside it.
  SetClipWindow(790, 590, 100, 100, 0);
  PrintSprite(Frame(4), 798, 598);
  EXPECT_EQ(Picture(796, 596, 4, 4, kTable), Rows({"....", "....", "..11", "..2."}));
}

TEST_F(SpritePrinterTest, PriorityFollowsTheDepthWithinItsRange) {
  SetClipWindow(0, 0, kMapBufferWidth, kMapBufferHeight, 1);
  WritePriority = 1;
  struct Case {
    int32_t depth, priority;
  } cases[] = {{0, 4}, {3, 4}, {4, 6}, {100, 54}, {500, 254}, {501, 254}, {900, 254}, {-1, 2}};
  int32_t x = 10;
  for (const Case& c : cases) {
    DrawDepth = c.depth;
    PrintSprite(Frame(5, kPrintFlatFalloff), x, 20);
    EXPECT_EQ(PriorityMap[20 * kMapBufferWidth + x], c.priority) << c.depth;
    x += 2;
  }
  WritePriority = 0;
  NoDepthTest = 1;
  DrawDepth = -8;  // priority 0: still drawn without a depth test
  EXPECT_NE(PrintSprite(Frame(5), 100, 30), nullptr);
  DrawDepth = -9;  // below 0: never drawn
  EXPECT_EQ(PrintSprite(Frame(5), 102, 30), nullptr);
}

TEST_F(SpritePrinterTest, CompositeDepthStepsAccumulate) {
  SetClipWindow(0, 0, kMapBufferWidth, kMapBufferHeight, 1);
  WritePriority = 1;
  const int32_t dot = Frame(5, kPrintFlatFalloff);
  Composite(1, {{dot, 0, 0, -4}, {dot, 2, 0, -2}, {dot, 4, 0, -2}, {dot, 6, 0, 6}, {dot, 8, 0, 2}, {dot, 10, 0, 2}});
  ComputeCompositeBounds();
  PrintSprite(CompositeId(1), 100, 40);
  const uint8_t* row = PriorityMap + 40 * kMapBufferWidth + 100;
  EXPECT_EQ((std::vector<int>{row[0], row[2], row[4], row[6], row[8], row[10]}),
            (std::vector<int>{kP - 8, kP - 12, kP - 16, kP - 4, kP, kP + 4}));
}

TEST_F(SpritePrinterTest, AMirroredCompositeMirrorsItsPartsAndFlipsTheirMirrorFlags) {
  Composite(1, {{Frame(7), 3, 0, 0}, {Frame(8, kPrintMirror), -5, 0, 0}});
  ComputeCompositeBounds();
  PrintSprite(CompositeId(1), 100, 100);
  PrintSprite(static_cast<int32_t>(static_cast<uint32_t>(CompositeId(1)) | kPrintMirror), 100, 101);
  EXPECT_EQ(Picture(94, 100, 13, 2, kTable), Rows({"43.......12..", "..21.......34"}));
}

TEST_F(SpritePrinterTest, CompositesReportTheirClippedBoxAndBadNumbersArePending) {
  Composite(1, {{Frame(4), 0, 0, 0}, {Frame(5), 10, 0, 0}});
  Composite(2, {{Frame(5), 0, 0, 0}});
  CompositeSprites[2].box = nullptr;
  ComputeCompositeBounds();
  SetClipWindow(0, 0, 105, 600, 0);
  REGN* r = PrintSprite(CompositeId(1), 100, 100);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ((std::vector<int32_t>{r->x, r->y, r->width, r->height}), (std::vector<int32_t>{100, 100, 6, 4}));
  EXPECT_EQ(PrintSprite(CompositeId(2), 50, 50), nullptr);
  EXPECT_EQ(Picture(50, 50, 1, 1, kTable), "1") << "drawn, but with no box to report";

  SpriteRemap = 2;
  EXPECT_EQ(PrintSprite(CompositeId(kCompositeCount), 300, 300), nullptr);
  EXPECT_EQ(SpriteRemap, 1);
  EXPECT_EQ(ErrorFlag.load(), 1);
  EXPECT_EQ(ErrorValue.load(), kCompositeCount);
  char expected[64];
  std::snprintf(expected, sizeof expected, "Error = Attempt to print illegal frame no. (0x%X)\n",
                static_cast<unsigned>(kCompositeCount));
  EXPECT_EQ(Fatal([] { CheckError(); }), expected);
}

TEST_F(SpritePrinterTest, ShadowsHalveWhatLiesBehindThemOnce) {
  SetPriority(100, 100, 1, 1, kP + 6);  // in front of the shadow
  SetPriority(101, 100, 1, 1, 1);       // already in a shadow
  SetPriority(103, 100, 1, 1, kP - 2);
  PrintSprite(SpriteId(kShadowSlot, 0), 100, 100);
  EXPECT_EQ(Picture(100, 100, 4, 1, kTable), "..##");

  // In write mode the shadow marks the map, so a second shadow does not darken again.
  SetClipWindow(0, 0, kMapBufferWidth, kMapBufferHeight, 1);
  WritePriority = 1;
  PrintSprite(SpriteId(kShadowSlot, 0), 200, 50);
  PrintSprite(SpriteId(kShadowSlot, 0), 202, 50);
  EXPECT_EQ(MapPicture(200, 50, 6, 1, kTable), "######");
  EXPECT_EQ(PriorityMap[50 * kMapBufferWidth + 203], 1);
}

TEST_F(SpritePrinterTest, OutsideThePriorityMapDepthsReadAsZero) {
  std::vector<uint8_t> before(PriorityMap, PriorityMap + kPriorityMapSize);
  // The priority map lies under work rows 24 to 455: the panel below is out of view.
  SetPriority(100, 455, 4, 1, 255);
  PrintSprite(Frame(4), 100, 453);
  EXPECT_EQ(Picture(100, 453, 4, 4, kTable), Rows({"1111", "2.22", "....", "4444"}));
  PrintSprite(Frame(4), 200, 590);
  EXPECT_EQ(Picture(200, 590, 4, 4, kTable), Rows({"1111", "2.22", "3333", "4444"}));
  WritePriority = 1;
  PrintSprite(Frame(4), 300, 10);
  PrintSprite(Frame(4), 300, 596);
  EXPECT_EQ(Picture(300, 10, 4, 1, kTable), "1111");
  before[(455 - 24) * kMapBufferWidth + 116] = 255;
  for (int i = 1; i < 4; ++i) before[(455 - 24) * kMapBufferWidth + 116 + i] = 255;
  EXPECT_TRUE(std::equal(before.begin(), before.end(), PriorityMap)) << "nothing out of view was written";
  // The map buffer's rows below the priority map read as zero too.
  SetClipWindow(0, 0, kMapBufferWidth, kMapBufferHeight, 1);
  WritePriority = 0;
  PrintSprite(Frame(4), 100, 610);
  EXPECT_EQ(MapPicture(100, 610, 4, 2, kTable), Rows({"1111", "2.22"}));
}

TEST_F(SpritePrinterTest, WhatIsNotASpriteDrawsNothing) {
  Bank(0, {{0, Art(0, 0, {"9"})}}, false, kTable);
  Bank(kSlotMice, {{0, Art(0, 0, {"0000"})}}, false, 54);  // a pointer image: not run-coded
  int32_t count = RestoreList.count;
  EXPECT_EQ(PrintSprite(0, 100, 100), nullptr);
  EXPECT_EQ(PrintSprite(SpriteId(kSlotMice, 0), 100, 100), nullptr);
  EXPECT_EQ(PrintSprite(Frame(6), 100, 100), nullptr) << "a frame with offset 0";
  EXPECT_EQ(RestoreList.count, count);
  // A frame number beyond the bank's count draws the fall-back frame.
  EXPECT_NE(PrintSprite(Frame(40), 120, 100), nullptr);
  EXPECT_EQ(Picture(120, 100, 1, 1, kTable), "9");
  EXPECT_EQ(ErrorFlag.load(), 0);
}

TEST_F(SpritePrinterTest, PrintsGoToTheRestoreList) {
  REGN* r = PrintSprite(Frame(5), 101, 100);
  ASSERT_EQ(RestoreList.count, 1);
  EXPECT_EQ(r, RestoreList.start);
  EXPECT_EQ((std::vector<int32_t>{r->x, r->width}), (std::vector<int32_t>{100, 2}));
}

}  // namespace
