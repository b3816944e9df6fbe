/*
 * Checks how help text is wrapped into a slot, placed as a box, held for a time and shown on the
 * screen. The fixture builds font 1 from the game's own font bank and makes it TextFont, and the
 * expected sizes are mostly measured with that font, so they follow its glyphs. HelpSlots and
 * HelpBoxes are globals shared by the tests, which is why the fixture zeroes them after each one.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/sprites.h"
#include "platform/text_print.h"
#include "screens/help_boxes.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "tests/platform/input_fixture.h"

namespace {

constexpr uint8_t kNewLine = 0xC0, kCentre = 0xC6;

std::string Laid(int32_t slot) { return reinterpret_cast<const char*>(HelpSlots[slot].text); }

// The laid-out lines, each without its centring byte.
std::vector<std::string> Lines(const std::string& laid) {
  // Starts with one empty line, so n breaks give n + 1 lines and an empty text gives one.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < laid.size(); ++i) {
    auto c = static_cast<uint8_t>(laid[i]);
    if (c == kNewLine) lines.emplace_back();
    else if (c != kCentre) lines.back() += laid[i];
  }
  return lines;
}

// Words of `n` letters and a space each, until the text is at least `pixels` wide.
std::string WordsWide(int32_t pixels, int32_t n = 4) {
  std::string text;
  // The length cap ends the loop even if the width is never reached. With four letters a pass adds
  // 5 characters, so the text stops at 255 at the latest, the longest length these tests lay out.
  while (TextWidth(text.c_str(), 0) < pixels && text.size() < 255)
    text += std::string(static_cast<size_t>(n), 'a') + " ";
  return text;
}

// The help boxes' font, TextFont, built from the generated font bank.
class HelpBoxTest : public testsupport::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/data", Native("data"));
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
    for (const SpriteBankFile& bank : kStartupBanks)
      if (bank.slot == kSlotFonts)
        RegisterSpriteBank(LoadFile(DataDir, bank.file, nullptr, 0), SpriteId(kSlotFonts, 0), 0,
                           bank.palette, -1, -1);
    // The bank must be registered by now, since FontInit takes the glyphs from its frames.
    FontInit(&font_, SpriteId(kSlotFonts, kGlyphsPerFont * 1), kFontBanks[1].palette);
    font_.glyphKind = kFontBanks[1].glyphKind;
    // The adjustments are added to the values FontInit has just set, so they must follow it.
    font_.spacingBefore += kFontBanks[1].spacingBeforeAdjust;
    font_.spacingAfter += kFontBanks[1].spacingAfterAdjust;
    font_.lineHeight += kFontBanks[1].lineHeightAdjust;
    TextFont = &font_;
    ASSERT_GT(TextWidth("a", 0), 0);
  }
  void TearDown() override {
    std::memset(HelpSlots, 0, sizeof HelpSlots);
    std::memset(HelpBoxes, 0, sizeof HelpBoxes);
    // Both globals may point at font_, so they are cleared before it is freed.
    TextFont = nullptr;
    CurrentFont = nullptr;
    FontFree(&font_);
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    InputTest::TearDown();
  }
  Font font_{};
};

TEST_F(HelpBoxTest, ANarrowTextStaysOnOneCentredLine) {
  std::string text = "Pay the rent";
  int32_t w = 0, h = 0;
  const uint8_t* laid = WrapHelpText(0, text.c_str(), &w, &h);
  EXPECT_EQ(laid, HelpSlots[0].text);
  EXPECT_EQ(Laid(0), "\xC6" + text);
  // The reported size includes a margin: 8 pixels across and 2 down.
  EXPECT_EQ(w, TextWidth(text.c_str(), 0) + 8);
  EXPECT_EQ(h, TextHeight(text.c_str()) + 2);

  // Just under the one-line limit it is not wrapped either, however long its line.
  std::string wide = WordsWide(200);
  // WordsWide returns at least 200 pixels here, so the final space and then single letters are
  // dropped until the width is below 200.
  wide.pop_back();
  while (TextWidth(wide.c_str(), 0) >= 200) wide.pop_back();
  WrapHelpText(0, wide.c_str(), &w, &h);
  EXPECT_EQ(Lines(Laid(0)).size(), 1u);
}

TEST_F(HelpBoxTest, AWideTextIsBrokenAtSpacesIntoCentredLinesOfAtMost160Pixels) {
  // At 200 pixels or more the text is wrapped, and then to the narrower limit of 160, not 200.
  std::string text = WordsWide(200);
  int32_t w = 0, h = 0;
  WrapHelpText(1, text.c_str(), &w, &h);
  std::string laid = Laid(1);
  std::vector<std::string> lines = Lines(laid);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(TextWidth(line.c_str(), 0), 160) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text);  // each break took the place of a space
  EXPECT_EQ(static_cast<uint8_t>(laid[0]), kCentre);
  for (size_t i = 0; i + 1 < laid.size(); ++i)
    if (static_cast<uint8_t>(laid[i]) == kNewLine) {
      EXPECT_EQ(static_cast<uint8_t>(laid[i + 1]), kCentre);
    }
  EXPECT_EQ(h, TextHeight(laid.c_str()) + 2);
  EXPECT_EQ(w, TextWidth(laid.c_str(), 0) + 8);
}

TEST_F(HelpBoxTest, AWordLongerThanALineBreaksBeforeTheLetterThatOverflows) {
  // There is no space to break at, so the breaks are inserted between letters and the lines join
  // up again without a separator.
  std::string word(40, 'w');
  WrapHelpText(0, word.c_str(), nullptr, nullptr);
  std::vector<std::string> lines = Lines(Laid(0));
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(TextWidth(line.c_str(), 0), 160);
    joined += line;
  }
  EXPECT_EQ(joined, word);

  // A line break of the text starts a centred line of its own.
  WrapHelpText(0, "One\xC0Two", nullptr, nullptr);
  EXPECT_EQ(Laid(0), "\xC6One\xC0\xC6Two");
}

TEST_F(HelpBoxTest, TheLaidOutTextNeverOutgrowsItsBuffer) {
  // Being strictly below kHelpTextSize leaves room for the closing zero byte.
  std::string word(255, 'w');  // a break every line, two bytes each
  WrapHelpText(0, word.c_str(), nullptr, nullptr);
  EXPECT_LT(Laid(0).size(), static_cast<size_t>(kHelpTextSize));
  // A break followed by its centring byte takes two bytes, so 255 of them can grow to 1 + 2 * 255
  // = 511 with the first line's centring byte.
  std::string breaks(255, '\xC0');
  WrapHelpText(1, breaks.c_str(), nullptr, nullptr);
  EXPECT_LT(Laid(1).size(), static_cast<size_t>(kHelpTextSize));
}

TEST_F(HelpBoxTest, BoxesArePlacedAroundThePointAndFlipAboveNearTheBottom) {
  const char* text = "Rent";
  int32_t w = 0, h = 0;
  WrapHelpText(0, text, &w, &h);
  // The box is 10 pixels larger each way than the size WrapHelpText reports; a tail below the
  // point adds 9 more to the height.
  w += 10;
  h += 10;
  // The first five fields after the style are what the screen of 800 by 600 leaves of the request.
  // At x = 3 the box is pushed to 0 and its tail kept 8 pixels from the edge; at x = 799 it ends
  // at 800 with the tail at 792. At y = 590 a tailed box does not fit below, so it moves above the
  // point with a gap of 24 and its kind becomes kHelpAbove, while the other two styles are just
  // pushed up to end at 600.
  struct Case {
    int32_t x, y, style;
    int32_t boxX, boxY, height, tailX, style2;
  } cases[] = {
      {400, 100, kHelpBelow, 400 - w / 2, 100, h + 9, 400, kHelpBelow},
      {3, 100, kHelpBelow, 0, 100, h + 9, 8, kHelpBelow},
      {799, 100, kHelpBelow, 800 - w, 100, h + 9, 800 - 8, kHelpBelow},
      {400, 100, kHelpBelowPlain, 400 - w / 2, 109, h, 400, kHelpBelowPlain},
      {400, 590, kHelpBelow, 400 - w / 2, 590 - (h + 9) - 24, h + 9, 400, kHelpAbove},
      {400, 590, kHelpAbove, 400 - w / 2, 600 - h, h, 400, kHelpAbove},
      {400, 590, kHelpBelowPlain, 400 - w / 2, 600 - h, h, 400, kHelpBelowPlain},
  };
  for (const Case& c : cases) {
    // Slot 1 is laid out here, while the expected size was measured through slot 0 with the same
    // text.
    LayoutHelp(1, text, c.x, c.y, c.style);
    const HelpBoxView& b = HelpBoxes[1];
    EXPECT_EQ(b.x, c.boxX) << c.x << ", " << c.y << " style " << c.style;
    EXPECT_EQ(b.y, c.boxY) << c.x << ", " << c.y << " style " << c.style;
    EXPECT_EQ(b.width, w);
    EXPECT_EQ(b.height, c.height);
    EXPECT_EQ(b.tailX, c.tailX);
    EXPECT_EQ(b.kind, c.style2);
    EXPECT_EQ(b.open, 1);
  }
}

TEST_F(HelpBoxTest, TooLongATextOrTooLargeABoxIsFatal) {
  // One character more than the 255 that the wrapping tests use.
  std::string tooLong(256, 'a');
  EXPECT_EQ(testsupport::ExpectFatal([&] { LayoutHelp(0, tooLong.c_str(), 400, 300, 0); }),
            "Error = Help text TOO long.\n");
  // This is 17 + 230 = 247 characters, short enough to pass the length check, so it is the height
  // of its 231 lines that makes the box too large.
  std::string tall = "wide line of text" + std::string(230, '\xC0');
  std::string log = testsupport::ExpectFatal([&] { LayoutHelp(0, tall.c_str(), 400, 300, 0); });
  // Searching backwards from position 0 tests for a prefix, so the rest of the message is left
  // open.
  EXPECT_EQ(log.rfind("Error = HELPBUFFSIZE too small to show 'wide line of text", 0), 0u) << log;
}

TEST_F(HelpBoxTest, AHeldSlotIgnoresNewBoxesUntilItsTimeIsUp) {
  InternalClock = 1000;
  ShowHelp(0, "First", 200, 200, kHelpBelow);
  EXPECT_EQ(HelpBoxes[0].x, 200 - HelpBoxes[0].width / 2);
  // The clock has not moved, so the slot is still held and the first text must survive.
  ShowHelp(0, "Second", 500, 300, kHelpBelow);
  EXPECT_EQ(Lines(Laid(0)), std::vector<std::string>{"First"});
  // The hold ends exactly at this tick, not one later.
  InternalClock = 1000 + kHelpHoldTicks;
  ShowHelp(0, "Second", 500, 300, kHelpBelow);
  EXPECT_EQ(Lines(Laid(0)), std::vector<std::string>{"Second"});
  EXPECT_EQ(HelpBoxes[0].y, 300);
}

TEST_F(HelpBoxTest, ThePresenterShowsTheBoxAndLeavesTheWorkBufferClean) {
  LayoutHelp(0, "Rent", 400, 100, kHelpBelow);
  // The presenter sets a closed box's y to 0, so the place is kept here.
  const int32_t x = HelpBoxes[0].x, y = HelpBoxes[0].y;
  // The box appears on the screen, while the work buffer must hold its background again once the
  // frame is done.
  PresentFrame();
  // Inside the frame, below the tail's room, the box is filled with colour 0 of table 0.
  EXPECT_EQ(ScreenAt(x + 10, y + 20), PaletteTable(0)[0]);
  // One pixel left of the box, so nothing may spill over its edge.
  EXPECT_EQ(ScreenAt(x - 1, y + 20), testsupport::kScreenBackground);
  EXPECT_EQ(WorkBuffer[(y + 20) * kScreenWidth + x + 10], testsupport::kScreenBackground);

  // Closed, its area is shown once more from the work buffer.
  HelpBoxes[0].open = 0;
  // Closing alone does not change the screen; it takes another frame to remove the box, and y = 0
  // then marks that as done.
  PresentFrame();
  EXPECT_EQ(ScreenAt(x + 10, y + 20), testsupport::kScreenBackground);
  EXPECT_EQ(HelpBoxes[0].y, 0);
}

}  // namespace
