#include <string>

#include "platform/memory.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/timer.h"
#include "tests/platform/font_fixture.h"

namespace {

using testsupport::Art;
using testsupport::Ink;
using testsupport::Rows;

// Font 0 of bit rows: "A" is 3 wide and 3 high, "B" 1 wide and 2 high one pixel right and down
// (advances 3 and 2); no frame for the space (the built-in space is (3 + 1) / 2 = 2 wide) nor for
// "~" (the built-in glyph, 1 wide). Lines are 4 high.
class PrintTest : public testsupport::FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    MakeFont(0, {{'A', Art(0, 0, {"11.", "1..", "11."})}, {'B', Art(1, 1, {"1", "1"})}});
    TextColour = 5;
    TextShadow = 0;
  }
  void TearDown() override {
    CurrencyChar = '$';
    FontTest::TearDown();
  }
  // Glyph colours 1 to 9 of the font's table as digits, background colours 1 to 3 of table 0
  // as "a" to "c", red as "r".
  std::string Picture(int32_t x, int32_t y, int32_t w, int32_t h) const {
    std::map<uint16_t, char> legend;
    for (int32_t i = 1; i <= 9; ++i) legend[Ink(90, i)] = static_cast<char>('0' + i);
    for (int32_t i = 1; i <= 3; ++i) legend[Ink(0, i)] = static_cast<char>('a' + i - 1);
    legend[Ink(90, kColourRed)] = 'r';
    return Inked(x, y, w, h, legend);
  }
  static void At(int32_t x, int32_t y) { SetTextPos(x, y); }
};

TEST_F(PrintTest, GlyphsWithShadowOnTheirBackgroundCells) {
  TextShadow = 1;
  TextBackground = 2;
  At(10, 20);
  PrintText("AB");
  // Each cell (advance wide, a line high) is filled before its glyph; a glyph's shadow falls one
  // right and one down, under the glyphs and over the cells drawn before it.
  EXPECT_EQ(Picture(9, 19, 8, 6), Rows({
                                       "........",
                                       ".55bbb..",
                                       ".5ssb5..",
                                       ".55bb5s.",
                                       ".bssbbs.",
                                       "........",
                                   }));
  EXPECT_EQ(TextX, 15);
  EXPECT_EQ(TextY, 20);
}

TEST_F(PrintTest, DarkenedCellsAndNoShadow) {
  TextBackground = kTextDarken;
  At(10, 20);
  PrintText("A B");
  EXPECT_EQ(Picture(10, 20, 7, 4), Rows({
                                       "55#####",
                                       "5#####5",
                                       "55####5",
                                       "#######",
                                   }));
}

TEST_F(PrintTest, ColourAndBackgroundBytesLastUntilTheDefaultsReturn) {
  TextBackground = 1;
  At(0, 0);
  PrintText("A\xC2\x07" "A\xC1\x03" "A\xC4" "A");
  EXPECT_EQ(Picture(0, 0, 12, 3), Rows({
                                      "55a77a77c55a",
                                      "5aa7aa7cc5aa",
                                      "55a77a77c55a",
                                  }));
}

TEST_F(PrintTest, FlashingTurnsRedWhileTheClockBitIsClear) {
  for (int32_t clock : {0, 15, 16, 31, 32}) {
    InternalClock = clock;
    At(0, 0);
    PrintText("\xC7" "A");
    bool red = (clock & kFlashPeriodBit) == 0;
    EXPECT_EQ(Picture(0, 0, 1, 1), red ? "r" : "5") << clock;
  }
}

TEST_F(PrintTest, PenMovesOfTheLayoutBytes) {
  struct Case {
    const char* text;
    int32_t startX;
    int32_t x, y;
  };
  TextLeft = 10;
  const Case cases[] = {
      {"A\xC0", 40, 10, 4},           // new line: back to the left margin, a line down
      {"\xC0\xC0" "B", 40, 12, 8},
      {"\xC3", 64, 96, 0},            // tab to the next multiple of 32 above
      {"\xC3", 65, 96, 0},
      {"\xC3", 95, 96, 0},
      {"\xC3", 0, 32, 0},
      {"\xC3" "A", -5, 3, 0},
      {"\xC5\x07", 50, 17, 0},        // column from the left margin
      {"A\xC8" "AA", 0, 3, 0},        // a byte from 0xC8 on ends the text
      {"A\xC2", 0, 3, 0},             // an operand missing at the end
      {"A\x10\xB5\xBF" "B", 0, 5, 0},  // bytes without glyph move nothing
      {"A~ ", 0, 6, 0},               // built-in glyph and space
  };
  for (const Case& c : cases) {
    TextX = c.startX;
    TextY = 0;
    PrintText(c.text);
    EXPECT_EQ(TextX, c.x) << testing::PrintToString(c.text);
    EXPECT_EQ(TextY, c.y) << testing::PrintToString(c.text);
  }
}

TEST_F(PrintTest, CentringUsesTheRestOfTheLineBetweenTheMargins) {
  TextLeft = 100;
  TextRight = 200;
  TextX = 0;
  PrintText("\xC6" "AB\xC0" "AAAA");
  // (100 + 200 - 5) / 2 = 147, then AB; the next line starts at the margin.
  EXPECT_EQ(Picture(147, 0, 5, 3), Rows({"55...", "5...5", "55..5"}));
  EXPECT_EQ(TextX, 112);
  TextY = 0;
  PrintText("\xC0\xC6" "AAAA");
  EXPECT_EQ(TextX, (300 - 12) / 2 + 12);
}

TEST_F(PrintTest, PrintingStopsAtTheFirstLineThatWouldReachRow600) {
  At(0, kScreenHeight - 8);  // the first line ends at row 595, the second would end at row 599
  PrintText("A\xC0" "A\xC0" "A");
  EXPECT_EQ(Picture(0, 592, 3, 1), "55.");
  EXPECT_EQ(Picture(0, 596, 3, 1), "...");
  At(0, kScreenHeight - 4);
  PrintText("A");
  EXPECT_EQ(Picture(0, 596, 3, 1), "...");
  EXPECT_EQ(TextX, 0);
}

TEST_F(PrintTest, TheCurrencyCharacterStandsForTheDollar) {
  CurrencyChar = 'B';
  At(0, 0);
  PrintText("$");
  EXPECT_EQ(Picture(0, 0, 3, 3), Rows({"...", ".5.", ".5."}));
  EXPECT_EQ(TextWidth("$$", 0), 4);
}

TEST_F(PrintTest, PixelsOutsideTheWorkBufferAreNotDrawn) {
  TextShadow = 1;
  TextBackground = 1;
  At(kScreenWidth - 2, -1);
  PrintText("AA");
  EXPECT_EQ(Picture(kScreenWidth - 2, 0, 2, 3), Rows({"5s", "55", "as"}));
  At(-2, 10);
  PrintText("A");
  // Only the cell's last column lies inside, with the shadows that fall into it.
  EXPECT_EQ(Picture(0, 10, 2, 4), Rows({"a.", "s.", "a.", "s."}));
}

TEST_F(PrintTest, NullTextsPrintAndMeasureNothing) {
  At(5, 5);
  PrintText(nullptr);
  PrintTextAt(&font_, nullptr, 7, 8);
  EXPECT_EQ(CurrentFont, &font_);
  EXPECT_EQ(TextX, 7);
  EXPECT_EQ(TextLeft, 7);
  EXPECT_EQ(TextY, 8);
  EXPECT_EQ(TextWidth(nullptr, 0), 0);
  EXPECT_EQ(TextHeight(nullptr), 0);
}

TEST_F(PrintTest, WidthsOfTheWidestOrTheFirstLine) {
  struct Case {
    const char* text;
    int32_t width, firstLine;
  };
  const Case cases[] = {
      {"AB", 5, 5},
      {"AB\xC0" "AABB", 10, 5},
      {"AABB\xC0" "AB", 10, 10},
      {"\xC5\x0A" "A", 13, 13},                 // a column sets the running width
      {"\xC2\x41" "A\xC1\x41", 3, 3},            // operands are not glyphs
      {"A\xC3\xC4\xC6\xC7\xC8\xFF" "B", 5, 5},    // other control bytes add nothing
      {"A B~", 8, 8},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextWidth(c.text, 0), c.width) << testing::PrintToString(c.text);
    EXPECT_EQ(TextWidth(c.text, 1), c.firstLine) << testing::PrintToString(c.text);
  }
  font_.spacingBefore = 1;
  font_.spacingAfter = 2;
  EXPECT_EQ(TextWidth("AB", 0), 11);
  EXPECT_EQ(CharWidth('A'), 6);
  EXPECT_EQ(CharWidth(kCtlTab), 0);
}

TEST_F(PrintTest, HeightsCountLinesNotATrailingBreak) {
  struct Case {
    const char* text;
    int32_t lines;
  };
  const Case cases[] = {
      {"", 1}, {"A", 1}, {"A\xC0", 1}, {"A\xC0" "B", 2}, {"\xC0\xC0", 2}, {"\xC1\xC0" "A", 1},
      {"\xC5\xC0\xC0" "A", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextHeight(c.text), 4 * c.lines) << testing::PrintToString(c.text);
  EXPECT_EQ(FontHeight(), 4);
}

TEST_F(PrintTest, CentredAndRightAlignedPrints) {
  At(0, 0);
  PrintCentred("AB", 100);
  EXPECT_EQ(Picture(98, 0, 5, 1), "55...");
  EXPECT_EQ(TextX, 103);
  PrintRight("AB", 50);
  EXPECT_EQ(Picture(45, 0, 5, 1), "55...");
  EXPECT_EQ(TextX, 50);
  PrintRight("AB", 4);  // would start left of the buffer
  EXPECT_EQ(TextX, 50);
  EXPECT_EQ(Picture(0, 0, 4, 3), Rows({"....", "....", "...."}));
}

TEST_F(PrintTest, SpacingPlacesTheGlyphInsideItsCell) {
  font_.spacingBefore = 2;
  font_.spacingAfter = 1;
  TextBackground = 3;
  At(0, 0);
  PrintText("A");
  EXPECT_EQ(Picture(0, 0, 7, 4), Rows({"cc55cc.", "cc5ccc.", "cc55cc.", "cccccc."}));
}

// The widest glyph of bit rows, and a glyph whose rows are the last bytes of the bank file: only
// each row's own bytes are read.
TEST_F(PrintTest, BitRowsAreReadWithinTheirFrame) {
  MakeFont(0, {{'A', Art(0, 0, {std::string(32, '1')})},
               {0xAF, Art(0, 0, {"1.......1", ".1.....1."})}});
  At(0, 0);
  PrintText("A\xAF");
  EXPECT_EQ(Picture(0, 0, 32, 1), std::string(32, '5'));
  EXPECT_EQ(Picture(32, 0, 10, 2), Rows({"5.......5.", ".5.....5.."}));
}

// Font 1's glyphs are offsets added to the text colour; they get no drop shadow.
TEST_F(PrintTest, ColouredGlyphsShiftAlongTheRamp) {
  MakeFont(1, {{'A', Art(0, 1, {"12", ".3"})}}, 92);
  TextColour = 0x40;
  TextShadow = 1;
  At(0, 0);
  PrintText("A\xC2\x60" "A");
  std::map<uint16_t, char> legend;
  for (int32_t i = 1; i <= 3; ++i) {
    legend[Ink(92, 0x40 + i)] = static_cast<char>('0' + i);
    legend[Ink(92, 0x60 + i)] = static_cast<char>('a' + i - 1);
  }
  EXPECT_EQ(Inked(0, 0, 5, 3, legend), Rows({".....", "12ab.", ".3.c."}));
}

// ExpandText wraps with the current font's widths and counts its lines in its line height.
TEST_F(PrintTest, WrappingMeasuresTheCurrentFont) {
  MessageBuffer = static_cast<char*>(MemAlloc(kMessageBufferSize, "message pre-format buffer"));
  EXPECT_EQ(std::string(ExpandText("AA AA", 14, 0, 0)), "AA AA");
  EXPECT_EQ(ExpandedHeight, 4);
  EXPECT_EQ(std::string(ExpandText("AA AA", 13, 0, 0)), "AA\xC0" "AA");
  EXPECT_EQ(ExpandedHeight, 8);
  MemFree(MessageBuffer, kMessageBufferSize);
  MessageBuffer = nullptr;
}

}  // namespace
