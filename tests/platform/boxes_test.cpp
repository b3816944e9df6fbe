/*
 * Draws boxes, bevels, panels and shaded areas into the work buffer and compares the result with
 * text pictures, one character a pixel. Picture makes those rows through a colour legend, and the
 * fixtures derived from BoxTest add what their drawing needs: a frame bank of one-pixel sprites,
 * or a sine table. Pixel layout and sine table pointer are globals, so the fixtures reset them
 * after a test. The last two tests need no fixture: they check plain arithmetic and a row fill on
 * a local array.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "screens/boxes.h"
#include "platform/display.h"
#include "platform/pixel_effects.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "app/startup.h"
#include "app/startup_internal.h"
#include "tests/platform/font_fixture.h"

namespace {

using testsupport::Art;
using testsupport::Ink;
using testsupport::kBackground;
using testsupport::Rows;

uint16_t& Work(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
// The map pixel that lies under work-buffer pixel (x, y).
uint16_t& MapUnder(int32_t x, int32_t y) {
  // MapScroll and kMapRowBytes count bytes, not pixels, so the sum is done on a byte pointer and x
  // counts double.
  return *reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(MapBuffer) + MapScroll +
                                      y * kMapRowBytes + 2 * x);
}

// Arguments are in field units, 0 to 31 for red and blue and 0 to 63 for green; nothing is masked,
// so a larger one would spill into the field above.
constexpr uint16_t Rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}
constexpr uint16_t Rgb555(int r, int g, int b) {
  return static_cast<uint16_t>(r << 10 | g << 5 | b);
}

class BoxTest : public testsupport::InkTest {
 protected:
  void TearDown() override {
    // Some tests switch the global layout, so 5-6-5 is put back here, where it happens even after
    // an assertion has ended the test early.
    gcDetectPixelFormat(0xF800, 0x07E0);
    InkTest::TearDown();
  }
  // Colours 1 to 9 and 16, 22 of table 0 as digits, "t" and "o", black as "s".
  std::string Picture(int32_t x, int32_t y, int32_t w, int32_t h,
                      std::map<uint16_t, char> legend = {}) const {
    for (int32_t i = 1; i <= 9; ++i) legend[Ink(0, i)] = static_cast<char>('0' + i);
    legend[Ink(0, 16)] = 't';
    legend[Ink(0, 22)] = 'o';
    return Inked(x, y, w, h, legend);
  }
};

TEST_F(BoxTest, OutlinesTwoPixelsAndOnePixelThick) {
  // Two pixels of line on each side leave a hole of 6 - 4 = 2 by 5 - 4 = 1.
  DrawBoxOutline(2, 1, 6, 5, 3);
  EXPECT_EQ(Picture(1, 0, 8, 7), Rows({
                                     "........",
                                     ".333333.",
                                     ".333333.",
                                     ".33..33.",
                                     ".333333.",
                                     ".333333.",
                                     "........",
                                 }));
  DrawBoxThin(12, 1, 5, 4, 4);
  EXPECT_EQ(Picture(11, 0, 7, 6), Rows({
                                      ".......",
                                      ".44444.",
                                      ".4...4.",
                                      ".4...4.",
                                      ".44444.",
                                      ".......",
                                  }));
  EXPECT_EQ(UpdateList.count, 0);
}

TEST_F(BoxTest, FramedBoxIsQueuedForTheScreen) {
  // One pixel of outer line and two of inner line on each side leave 9 - 6 = 3 by 8 - 6 = 2 pixels
  // of fill.
  DrawFramedBox(1, 1, 9, 8, 5);
  EXPECT_EQ(Picture(0, 0, 11, 10), Rows({
                                       "...........",
                                       ".ttttttttt.",
                                       ".tooooooot.",
                                       ".tooooooot.",
                                       ".too555oot.",
                                       ".too555oot.",
                                       ".tooooooot.",
                                       ".tooooooot.",
                                       ".ttttttttt.",
                                       "...........",
                                   }));
  EXPECT_EQ(UpdateList.count, 1);
}

TEST_F(BoxTest, BoxesStayInsideTheWorkBuffer) {
  DrawBoxOutline(kScreenWidth - 3, kScreenHeight - 3, 6, 6, 3);
  // From -2 a width of 5 ends at column 2, so just the right and bottom lines are visible.
  DrawBoxThin(-2, -2, 5, 5, 4);
  EXPECT_EQ(Picture(kScreenWidth - 3, kScreenHeight - 3, 3, 3), Rows({"333", "333", "33."}));
  EXPECT_EQ(Picture(0, 0, 3, 3), Rows({"..4", "..4", "444"}));
}

// The bevel: two rings brightened left and bottom, darkened top and right.
TEST_F(BoxTest, BevelRestoresFramesAndFillsByItsColour) {
  // 0x39E7 is red 7, green 15, blue 7, a quarter of full strength in each field; brightening the
  // background saturates to 0xFFFF.
  const std::map<uint16_t, char> onBackground = {{0xFFFF, 'B'}, {0x39E7, 'D'}};
  DrawBevelBox(2, 41, 6, 5, kBevelOnly);  // nothing restored, nothing filled
  EXPECT_EQ(Picture(1, 40, 8, 7, onBackground), Rows({
                                                    "........",
                                                    ".BDDDDD.",
                                                    ".BBDDDD.",
                                                    ".BB..DD.",
                                                    ".BBBBBD.",
                                                    ".BBBBBB.",
                                                    "........",
                                                }));

  // Mid-range fields keep clear of saturation: 8, 16, 8 brightens by half to 12, 24, 12 and
  // darkens to a quarter, 2, 4, 2.
  constexpr uint16_t kMap = Rgb565(8, 16, 8);
  const std::map<uint16_t, char> onMap = {
      {kMap, 'm'}, {Rgb565(12, 24, 12), 'b'}, {Rgb565(2, 4, 2), 'd'}};
  for (int32_t y = 100; y < 110; ++y)
    for (int32_t x = 8; x < 20; ++x) MapUnder(x, y) = kMap;
  DrawBevelBox(10, 100, 6, 5, -1);  // restored, not filled
  EXPECT_EQ(Picture(10, 100, 6, 5, onMap),
            Rows({"bddddd", "bbdddd", "bbmmdd", "bbbbbd", "bbbbbb"}));
  // Drawn over the first bevel without doubling its effect, because the map is put back before the
  // rings are shaded. Inside them 4 by 3 pixels remain: a black frame and 2 by 1 of fill.
  DrawBevelBox(10, 100, 8, 7, 5);
  EXPECT_EQ(Picture(9, 99, 10, 9, onMap), Rows({
                                              "..........",
                                              ".bddddddd.",
                                              ".bbdddddd.",
                                              ".bbssssdd.",
                                              ".bbs55sdd.",
                                              ".bbssssdd.",
                                              ".bbbbbbbd.",
                                              ".bbbbbbbb.",
                                              "..........",
                                          }));
  // A marker inside the old box: with no width or no height not even the map may be put back, or
  // this pixel would change.
  Work(12, 100) = kBackground;
  DrawBevelBox(10, 100, 0, 7, 5);
  DrawBevelBox(10, 100, 8, 0, 5);
  EXPECT_EQ(Work(12, 100), kBackground);
}

TEST_F(BoxTest, ShadedBevelDarkensItsInside) {
  const std::map<uint16_t, char> legend = {{0xFFFF, 'B'}, {0x39E7, 'D'}};
  // The rings shade what the work buffer already holds. The two middle pixels come out as '#',
  // which is in no legend, so their colour is not the 'D' of the rings.
  DrawShadedBevelBox(10, 100, 8, 7);
  EXPECT_EQ(Picture(10, 100, 8, 7, legend), Rows({
                                                "BDDDDDDD",
                                                "BBDDDDDD",
                                                "BBssssDD",
                                                "BBs##sDD",
                                                "BBssssDD",
                                                "BBBBBBBD",
                                                "BBBBBBBB",
                                            }));
  DrawShadedBevelBox(30, 100, 4, 4);  // no inside left
  EXPECT_EQ(Picture(30, 100, 4, 4, legend), Rows({"BDDD", "BBDD", "BBBD", "BBBB"}));
}

// Makes a panel's layout readable: a frame piece is one pixel in a colour of its own, so finding
// the colour gives both the piece and its place.
class PanelBoxTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    NoDepthTest = 1;
    // Each piece of the frame bank a single pixel of its own colour at its anchor.
    std::map<int32_t, tools::SpriteImage> pieces;
    // Piece n is drawn with digit n + 1, which Pieces turns back into n; one character a digit
    // limits this to nine pieces.
    for (int32_t n = 0; n < kPopupFrameFrames; ++n)
      pieces[n] = Art(0, 0, {std::string(1, static_cast<char>('1' + n))});
    Bank(kSlotPopupFrame, pieces, false, kFrameTable);
  }
  static constexpr int32_t kFrameTable = 174;
  // Where each piece was printed: (piece, x, y), in reading order.
  static std::vector<std::tuple<int32_t, int32_t, int32_t>> Pieces() {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> found;
    for (int32_t y = 0; y < 300; ++y)
      for (int32_t x = 0; x < 300; ++x)
        for (int32_t n = 0; n < kPopupFrameFrames; ++n)
          if (Work(x, y) == Ink(kFrameTable, n + 1)) found.emplace_back(n, x, y);
    return found;
  }
};

TEST_F(PanelBoxTest, FramePiecesRunAlongTheEdgesEndingFlush) {
  DrawPanelBox(100, 100, 56, 70, 0, 3, 0);
  // The sides run from 110 to 160, which is 50 pixels for pieces of 32. A second piece at 142
  // would end at 174, so it is moved up to 160 - 32 = 128.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> want = {
      {0, 100, 100}, {4, 112, 100}, {1, 144, 100},  // one top piece: the run is exactly 32
      {6, 100, 110}, {7, 144, 110},
      {8, 112, 116},                                // the divider 54 above the bottom edge
      {6, 100, 128}, {7, 144, 128},                 // the side's last piece ends flush
      {2, 100, 160}, {5, 112, 160}, {3, 144, 160},
  };
  EXPECT_EQ(Pieces(), want);
  EXPECT_EQ(Picture(101, 101, 2, 2), Rows({"33", "33"}));  // filled first
  EXPECT_EQ(UpdateList.count, 1);
}

TEST_F(PanelBoxTest, LongRunsOverlapTheirLastPiece) {
  DrawPanelBox(0, 0, 100, 60, 0, 3, 0);
  std::vector<std::tuple<int32_t, int32_t, int32_t>> top;
  for (const auto& piece : Pieces())
    if (std::get<2>(piece) == 0) top.push_back(piece);
  // The run from 12 to 88 is 76 long: pieces at 12 and 44 reach 76, and the last goes to 88 - 32 =
  // 56.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> want = {
      {0, 0, 0}, {4, 12, 0}, {4, 44, 0}, {4, 56, 0}, {1, 88, 0}};
  EXPECT_EQ(top, want);
}

TEST_F(PanelBoxTest, TiledPanelsFillTheInsetFromAGridThroughTheCentre) {
  constexpr int32_t kTile = SpriteId(kSlotObj11, 0);
  Bank(kSlotObj11, {{0, Art(0, 0, {"211", "111"})}}, false, kFrameTable);
  DrawPanelBox(100, 100, 20, 12, 2, 3, kTile);
  // Columns from 110 stepped back by 3 to 101, rows from 106 back to 102; clipped to the inset.
  std::map<uint16_t, char> legend = {{Ink(kFrameTable, 1), '1'}, {Ink(kFrameTable, 2), '2'}};
  // The inset spans columns 102 to 117. The tile at 101 loses its first pixel to the clip, so the
  // row starts with its other two and the first '2' stands at 104.
  const std::string tileTop = "..1121121121121121..", tileBottom = "..1111111111111111..";
  const std::string margin(20, '.');
  EXPECT_EQ(Inked(100, 100, 20, 12, legend),
            Rows({margin, margin, tileTop, tileBottom, tileTop, tileBottom, tileTop, tileBottom,
                  tileTop, tileBottom, margin, margin}));
  // The clip window has to be whole again after the fill, or later sprites would be cut to this
  // panel.
  EXPECT_EQ(ClipWindow.left, 0);
  EXPECT_EQ(ClipWindow.right, kScreenWidth);
  EXPECT_EQ(ClipWindow.top, 0);
  EXPECT_EQ(ClipWindow.bottom, kScreenHeight);
}

TEST_F(BoxTest, PixelEffectsInBothLayouts) {
  // Darkening quarters a field, so 31 gives 7 and 63 gives 15. Brightening adds half and stops at
  // the field's maximum: 20 gives 30, while 30 would give 45 and is cut to 31.
  struct Case {
    const char* name;
    bool layout565;
    void (*effect)(int32_t, int32_t);
    uint16_t before, after;
  };
  const Case cases[] = {
      {"darken white", true, DarkenPixel, 0xFFFF, Rgb565(7, 15, 7)},
      {"darken white", false, DarkenPixel, 0x7FFF, Rgb555(7, 7, 7)},
      {"brighten red 20", true, BrightenPixel, Rgb565(20, 0, 0), Rgb565(30, 0, 0)},
      {"brighten red 30", true, BrightenPixel, Rgb565(30, 0, 0), Rgb565(31, 0, 0)},
      {"brighten mixed", true, BrightenPixel, Rgb565(4, 40, 31), Rgb565(6, 60, 31)},
      {"brighten mixed", false, BrightenPixel, Rgb555(4, 20, 31), Rgb555(6, 30, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.layout565 ? gcDetectPixelFormat(0xF800, 0x07E0) : gcDetectPixelFormat(0x7C00, 0x03E0);
    Work(5, 5) = c.before;
    c.effect(5, 5);
    EXPECT_EQ(Work(5, 5), c.after);
  }
  // In a row-major buffer column kScreenWidth is the first pixel of the next row, so the column
  // itself has to be tested, not just the index.
  DarkenPixel(-1, 0);  // outside: nothing
  BrightenPixel(kScreenWidth, 0);
}

TEST_F(BoxTest, RectanglesDarkenAndGreyByLayout) {
  struct Case {
    uint8_t layout;
    uint16_t before, grey;
  };
  // Grey is the mean of the strongest and the weakest field, with red and blue doubled to green's
  // scale in 5-6-5: 10, 50, 4 compares as 20, 50, 8. In 5-5-5, 3, 20, 9 gives (20 + 3) / 2 = 11.
  // Bit 15 is kept, and layout 0 changes nothing.
  const Case cases[] = {
      {2, Rgb565(31, 0, 0), Rgb565(15, 31, 15)},
      {2, Rgb565(10, 50, 4), Rgb565(14, 29, 14)},  // (50 + 8) / 4, / 2
      {1, Rgb555(31, 0, 0) | 0x8000, Rgb555(15, 15, 15) | 0x8000},
      {1, Rgb555(3, 20, 9), Rgb555(11, 11, 11)},
      {0, 0x1234, 0x1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    if (c.layout == 2) gcDetectPixelFormat(0xF800, 0x07E0);
    if (c.layout == 1) gcDetectPixelFormat(0x7C00, 0x03E0);
    if (c.layout == 0) gcDetectPixelFormat(0xFF, 0xFF00);
    ASSERT_EQ(PixelFormat, c.layout);
    for (int32_t x = 10; x < 13; ++x) Work(x, 5) = c.before;
    GreyRect(10, 5, 2, 1);
    EXPECT_EQ(Work(10, 5), c.grey);
    EXPECT_EQ(Work(11, 5), c.grey);
    EXPECT_EQ(Work(12, 5), c.before);
  }
  gcDetectPixelFormat(0xF800, 0x07E0);
  DarkenRect(20, 5, 2, 1);
  DarkenRect(20, 6, 0, 1);
  DarkenRect(20, 7, 1, 0);
  EXPECT_EQ(Picture(20, 5, 3, 3), Rows({"##.", "...", "..."}));
  DarkenRect(kScreenWidth - 1, kScreenHeight - 1, 5, 5);
  EXPECT_EQ(Picture(kScreenWidth - 1, kScreenHeight - 1, 1, 1), "#");
}

// Long rows go in blocks: every pixel of them comes out as it does alone, the pixels either side
// untouched.
TEST_F(BoxTest, LongRowsDarkenAndGreyAsSinglePixelsDo) {
  const struct {
    uint16_t red, green;
    void (*effect)(int32_t, int32_t, int32_t, int32_t);
  } layouts[] = {{0xF800, 0x07E0, GreyRect}, {0x7C00, 0x03E0, GreyRect}, {0xF800, 0x07E0, DarkenRect}};
  for (const auto& l : layouts) {
    gcDetectPixelFormat(l.red, l.green);
    uint32_t seed = 12345;
    std::vector<uint16_t> before(60);
    // A fixed seed gives the same pixels for each layout; the unsigned product wraps by
    // definition, so the sequence is portable.
    for (uint16_t& p : before) p = static_cast<uint16_t>((seed = seed * 1103515245u + 12345u) >> 12);
    for (int32_t i = 0; i < 60; ++i) Work(i, 40) = before[static_cast<size_t>(i)];
    // An odd start and an odd length leave single pixels over when a row is worked in even blocks.
    // Pixels 0 to 2 and 56 to 59 are the neighbours.
    l.effect(3, 40, 53, 1);
    for (int32_t i = 0; i < 60; ++i) {
      Work(100, 41) = before[static_cast<size_t>(i)];
      if (i >= 3 && i < 56) l.effect(100, 41, 1, 1);
      EXPECT_EQ(Work(i, 40), Work(100, 41)) << l.red << " pixel " << i;
    }
  }
  gcDetectPixelFormat(0xF800, 0x07E0);
}

class SweepTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    FillSineTable(sines_.data());
    // The global points into this fixture's own vector, so TearDown has to clear it before the
    // vector goes.
    SineTable = sines_.data();
  }
  void TearDown() override {
    SineTable = nullptr;
    BoxTest::TearDown();
  }
  std::string Sweep(int32_t angle, int32_t darken, int32_t w = 8, int32_t h = 8) {
    // Shading works on what the buffer holds, so a fresh background is needed before two sweeps
    // can be compared.
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 120; ++x) Work(x, y) = kBackground;
    ShadeSweep(10, 10, w, h, angle, darken);
    return Picture(10, 10, w, h, {{Rgb565(30, 61, 30), 'g'}});
  }
  std::vector<int16_t> sines_ = std::vector<int16_t>(kSineEntries);
};

TEST_F(SweepTest, ShadesWhatTheHandHasNotPassed) {
  // A full turn is 512 steps, clockwise from the top, so 64 is an eighth and 128 a quarter. At 0
  // just the column from the centre up is clear.
  EXPECT_EQ(Sweep(0, 1), Rows({"####.###", "####.###", "####.###", "####.###",
                               "########", "########", "########", "########"}));
  EXPECT_EQ(Sweep(64, 1), Rows({"####....", "####...#", "####..##", "####.###",
                                "########", "########", "########", "########"}));
  EXPECT_EQ(Sweep(128, 1), Rows({"####....", "####....", "####....", "####....",
                                 "########", "########", "########", "########"}));
  EXPECT_EQ(Sweep(256, 1), Rows({"####....", "####....", "####....", "####....",
                                 "####....", "####....", "####....", "####...."}));
  EXPECT_EQ(Sweep(384, 1), Rows({"####....", "####....", "####....", "####....",
                                 "........", "........", "........", "........"}));
  EXPECT_EQ(Sweep(511, 1), Rows(std::vector<std::string>(8, "........")));
  // Angles beyond the range are held at its ends, not wrapped round.
  EXPECT_EQ(Sweep(-5, 1), Sweep(0, 1));
  EXPECT_EQ(Sweep(900, 1), Sweep(511, 1));
  EXPECT_EQ(Sweep(128, 0), Rows({"gggg....", "gggg....", "gggg....", "gggg....",
                                 "gggggggg", "gggggggg", "gggggggg", "gggggggg"}));
}

TEST_F(SweepTest, LargeRectanglesAtTheEdgeCases) {
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 120; ++x) Work(x, y) = kBackground;
  ShadeSweep(10, 10, 100, 100, 0, 1);
  int32_t clear = 0;
  for (int32_t y = 10; y < 110; ++y)
    for (int32_t x = 10; x < 110; ++x) {
      // The centre column is 10 + 100 / 2 = 60, and its upper half, rows 10 to 59, makes the 50
      // clear pixels.
      bool middleTop = x == 60 && y < 60;
      EXPECT_EQ(Work(x, y) == kBackground, middleTop) << x << "," << y;
      clear += Work(x, y) == kBackground;
    }
  EXPECT_EQ(clear, 50);

  for (int32_t y = 10; y < 110; ++y)
    for (int32_t x = 10; x < 110; ++x) Work(x, y) = kBackground;
  ShadeSweep(10, 10, 100, 100, 511, 1);
  int32_t shaded = 0;
  for (int32_t y = 10; y < 110; ++y)
    for (int32_t x = 10; x < 110; ++x) shaded += Work(x, y) != kBackground;
  EXPECT_EQ(shaded, 0);
}

TEST(RoundTo2DigitsTest, CutsTowardsZeroToAStepByMagnitude) {
  // The step is 10 from 100, 100 from 1000, 1000 from 10000 and 10000 from 100000. It grows no
  // further, so 2147483647 keeps six digits.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0},         {99, 99},         {-250, -250},     {100, 100},       {999, 990},
      {1234, 1200},   {9999, 9900},     {56789, 56000},   {99999, 99000},   {100000, 100000},
      {123456, 120000}, {2147483647, 2147480000},
  };
  for (const auto& [v, rounded] : cases) EXPECT_EQ(RoundTo2Digits(v), rounded) << v;
}

TEST(FillRow16Test, WritesCountPixels) {
  uint16_t row[5] = {1, 1, 1, 1, 1};
  FillRow16(row, 7, 0);
  FillRow16(row, 7, -3);
  EXPECT_EQ(row[0], 1);
  // Starting one element in leaves a neighbour on both sides to show that just three are written.
  FillRow16(row + 1, 7, 3);
  EXPECT_EQ(std::vector<uint16_t>(row, row + 5), (std::vector<uint16_t>{1, 7, 7, 7, 1}));
}

}  // namespace
