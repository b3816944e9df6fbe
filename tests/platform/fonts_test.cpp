#include <cstdio>
#include <string>

#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/ffs.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text_ids.h"
#include "platform/text_print.h"
#include "tests/platform/font_fixture.h"
#include "tests/platform/golden_image.h"
#include "tools/gen_texts_encoding.h"

namespace {

using testsupport::Art;

FrameHeader Header(const uint8_t* frame) { return ReadFrameHeader(frame); }

using FontInitTest = testsupport::FontTest;

TEST_F(FontInitTest, GlyphTableTakesTheBanksFramesAndBuiltInsForTheRest) {
  font_.spacingBefore = 4;
  font_.spacingAfter = 5;
  font_.glyphKind = 1;
  FontInit(&font_, 0, 0);  // anything built before is reset
  ASSERT_EQ(font_.initialised, 1);
  Font* font = MakeFont(0, {{'A', Art(0, 2, {"111", "1.1"})},  // w 3, dy + h + 1 = 5
                            {'B', Art(-1, 0, {"11111", "1....", "11111"})},  // w 5, 4
                            {'~', Art(0, 0, {"1111111111"})}});              // w 10, 2
  EXPECT_EQ(CurrentFont, font);
  EXPECT_EQ(font->spacingBefore, 0);
  EXPECT_EQ(font->spacingAfter, 0);
  EXPECT_EQ(font->glyphKind, 0);
  EXPECT_EQ(font->palette, PaletteTable(90));
  EXPECT_EQ(font->lineHeight, 5);

  EXPECT_EQ(font->glyphs[0], font->invisibleGlyph);
  EXPECT_EQ(FontGlyph(font, kInvisibleGlyph), font->invisibleGlyph);
  EXPECT_EQ(FontGlyph(font, ' '), font->defaultSpace);
  EXPECT_EQ(FontGlyph(font, 'C'), font->defaultGlyph);
  EXPECT_EQ(FontGlyph(font, 0xAF), font->defaultGlyph);
  EXPECT_EQ(FontGlyph(font, 0x1E), nullptr);
  EXPECT_EQ(FontGlyph(font, 0xB0), nullptr);
  EXPECT_EQ(Header(FontGlyph(font, 'B')).dx, -1);
  // The built-ins: the space the average width (18 / 3), the glyph half of it; nothing drawn.
  EXPECT_EQ(Header(font->defaultSpace).w, 6);
  EXPECT_EQ(Header(font->defaultGlyph).w, 3);
  EXPECT_EQ(Header(font->defaultSpace).h, 0);
  EXPECT_EQ(Header(font->invisibleGlyph).w, 0);
  EXPECT_EQ(GlyphAdvance(font, 'B'), 4);
  EXPECT_EQ(GlyphAdvance(font, 0x1F), 0);
}

TEST_F(FontInitTest, ABankFrameForTheSpaceIsTaken) {
  Font* font = MakeFont(0, {{' ', Art(0, 0, {"..", ".."})}, {'A', Art(0, 0, {"1"})}});
  EXPECT_NE(FontGlyph(font, ' '), font->defaultSpace);
  EXPECT_EQ(GlyphAdvance(font, ' '), 2);
  EXPECT_EQ(Header(font->defaultGlyph).w, 3 / 4);
}

// A bank that ends before a font's frames gives that font nothing but built-ins, without taking
// the fall-back frame or recording an error.
TEST_F(FontInitTest, FramesBeyondTheBanksEndCountAsMissing) {
  Bank(kSlotFonts, {{FontGlyphFrame(0, 'A'), Art(0, 0, {"1"})}});
  ClearError();
  FontInit(&font_, SpriteId(kSlotFonts, kGlyphsPerFont), 90);
  EXPECT_EQ(font_.initialised, 1);
  EXPECT_EQ(FontGlyph(&font_, 'A'), font_.defaultGlyph);
  EXPECT_EQ(Header(font_.defaultSpace).w, 0);
  EXPECT_EQ(font_.lineHeight, 1);
  EXPECT_EQ(ErrorText.load(), nullptr);
}

TEST_F(FontInitTest, FreeingDropsTheTable) {
  MakeFont(0, {{'A', Art(0, 0, {"1"})}});
  FontFree(&font_);
  EXPECT_EQ(font_.glyphs, nullptr);
  EXPECT_EQ(font_.initialised, 0);
  FontFree(nullptr);
  CurrentFont = &font_;
  EXPECT_EQ(TextWidth("A", 0), 0);
  EXPECT_EQ(FontHeight(), 0);
}

// The generated font bank, loaded as start-up loads it, through the real lookup tables.
class DefaultFontsTest : public testsupport::GameBanksTest {
 protected:
  void SetUp() override {
    GameBanksTest::SetUp();
    LoadSprites();
  }
  void TearDown() override {
    TextColour = 0;
    TextBackground = kTextNoBackground;
    TextShadow = 1;
    TextLeft = TextX = TextY = 0;
    GameBanksTest::TearDown();
  }
  // Authored text in font codes.
  static std::string Codes(const std::string& utf8) {
    std::string bytes, why;
    EXPECT_TRUE(tools::EncodeText(utf8, bytes, why)) << why;
    for (char& c : bytes) c = static_cast<char>(ConvertTextChar(static_cast<uint8_t>(c)));
    return bytes;
  }
};

TEST_F(DefaultFontsTest, SevenFontsOfTheirKindsSizedForTheirUses) {
  for (int32_t k = 0; k < kFontCount; ++k) {
    ASSERT_NE(Fonts[k], nullptr);
    EXPECT_EQ(Fonts[k]->glyphKind, kFontBanks[k].glyphKind) << k;
    EXPECT_EQ(Fonts[k]->palette, PaletteTable(kFontBanks[k].palette)) << k;
    EXPECT_EQ(Fonts[k]->spacingBefore, kFontBanks[k].spacingBeforeAdjust) << k;
    EXPECT_EQ(Fonts[k]->spacingAfter, kFontBanks[k].spacingAfterAdjust) << k;
  }
  EXPECT_EQ(TextFont0, Fonts[0]);
  EXPECT_EQ(TextFont, Fonts[1]);
  EXPECT_EQ(TextFont5, Fonts[5]);
  auto height = [](int32_t k) { return Fonts[k]->lineHeight; };
  // The countdown's font is the smallest, the panel's fit the 14-pixel status line, the front
  // end's are larger and the titles' the largest.
  EXPECT_LT(height(2), height(6));
  EXPECT_LE(height(0), 14);
  EXPECT_LE(height(1), 14);
  EXPECT_LT(height(1), height(3));
  EXPECT_LT(height(3), height(4));
  EXPECT_LT(height(4), height(5));
  // No glyph reaches above the top of its line, and figures line up in columns.
  for (int32_t k = 0; k < kFontCount; ++k) {
    for (int32_t c = kFontFirstChar; c <= kLastGlyphChar; ++c)
      EXPECT_GE(Header(FontGlyph(Fonts[k], static_cast<uint8_t>(c))).dy, 0) << k << " " << c;
    CurrentFont = Fonts[k];
    EXPECT_EQ(TextWidth("0000", 0), TextWidth("1971", 0)) << k;
  }
}

// Every font prints a line on a background cell with the drop shadow, then one on darkened
// cells with colour bytes inside, over a striped backdrop. The glyphs come from the build
// machine's FreeType and DejaVu faces: after an upgrade of either, look at the new image and
// renew the golden (KV_UPDATE_GOLDEN=1).
TEST_F(DefaultFontsTest, GoldenImageOfEveryFontWithShadowAndBackground) {
  constexpr int32_t kWidth = 760;
  int32_t y = 4;
  for (int32_t k = 0; k < kFontCount; ++k) y += 2 * Fonts[k]->lineHeight + 4;
  const int32_t height = y;
  for (int32_t row = 0; row < height; ++row)
    for (int32_t col = 0; col < kWidth; ++col)
      WorkBuffer[row * kScreenWidth + col] = PaletteTables[(col + row) / 6 % 2 ? 9 : 12];

  // The small fonts' hard cases: ':' and ';', 'x', 'A' and "WXYZ wxyz".
  const std::string first = Codes("Font N: Äpfel, Ñandú, garçon; Öl: $1,234 [x] AWXYZ wxyz");
  const std::string second = Codes("Darkened: Über 98% ¿Qué? ") + "\xC2\x50" + "Red" + "\xC4" +
                             Codes(" Élan à côté");
  y = 4;
  for (int32_t k = 0; k < kFontCount; ++k) {
    CurrentFont = Fonts[k];
    const bool coloured = Fonts[k]->glyphKind == 1;
    std::string line = first;
    line[5] = static_cast<char>('0' + k);
    TextShadow = 1;
    TextBackground = 2;
    TextColour = coloured ? 0x70 : 0x90;
    PrintTextAt(Fonts[k], line.c_str(), 6, y);
    TextBackground = kTextDarken;
    TextColour = coloured ? 0x30 : 0xB0;
    PrintTextAt(Fonts[k], second.c_str(), 6, y + Fonts[k]->lineHeight);
    EXPECT_LT(TextX, kWidth) << "font " << k;
    y += 2 * Fonts[k]->lineHeight + 4;
  }

  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  testsupport::RgbImage image = testsupport::WorkBufferImage(0, 0, kWidth, height);
  EXPECT_EQ(testsupport::CompareWithGolden(image, "fonts"), "");
}

}  // namespace
