/*
 * Builds a font from drawn glyph images through the font sprite bank, and turns a rectangle of the
 * work buffer into text for comparison.
 */
#include "tests/platform/font_fixture.h"

#include "platform/display.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"

namespace testsupport {

void FontTest::TearDown() {
  FontFree(&font_);
  // CurrentFont can still point at font_, a member of this fixture, so it is cleared before the
  // fixture is destroyed.
  CurrentFont = nullptr;
  InkTest::TearDown();
}

Font* FontTest::MakeFont(int32_t font, const std::map<uint8_t, tools::SpriteImage>& glyphs,
                         int32_t palette) {
  std::map<int32_t, tools::SpriteImage> frames;
  for (const auto& [c, image] : glyphs) frames[FontGlyphFrame(font, c)] = image;
  Bank(kSlotFonts, frames);
  FontInit(&font_, SpriteId(kSlotFonts, kGlyphsPerFont * font), palette);
  // Set after FontInit, which resets whatever the font held before.
  font_.glyphKind = kFontBanks[font].glyphKind;
  return &font_;
}

std::string InkTest::Inked(int32_t x, int32_t y, int32_t w, int32_t h,
                           const std::map<uint16_t, char>& legend) const {
  std::string out;
  for (int32_t row = y; row < y + h; ++row) {
    if (row > y) out += '\n';
    for (int32_t col = x; col < x + w; ++col) {
      uint16_t v = WorkBuffer[row * kScreenWidth + col];
      // The legend is asked first, so its character wins even for the background or black.
      auto found = legend.find(v);
      out += found != legend.end()                  ? found->second
             : v == kBackground                     ? '.'
             : v == ((kBackground & HalfMask) >> 1) ? '#'
             : v == 0                               ? 's'
                                                    : '?';
    }
  }
  return out;
}

}  // namespace testsupport
