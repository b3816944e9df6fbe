// The font bank: seven fonts of 144 glyphs (characters 0x20 to 0xAF) in the 5 x 7 face, scaled
// to each font's size, as bit rows or as run-coded colour offsets by the font's glyph kind. The
// characters above 0x7E show an empty box. Glyphs are anchored at the top of the line.
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// Dots per face dot, by font.
constexpr int32_t kFontScale[kFontCount] = {1, 1, 1, 2, 2, 3, 1};
// Colour offsets of kind 1 glyphs: the letter, and its shade below and to the right.
constexpr uint8_t kGlyphBody = 12, kGlyphShade = 4;

SpriteImage Glyph(int32_t font, int32_t ch) {
  const int32_t s = kFontScale[font];
  const bool coloured = kFontBanks[font].glyphKind == 1;
  const int32_t w = (ch == ' ' ? 4 : 6) * s + (coloured ? 1 : 0), h = 7 * s + (coloured ? 1 : 0);
  Canvas c(w, h);
  if (ch > ' ' && ch <= '~') {
    c.Text(0, 0, std::string(1, static_cast<char>(ch)), coloured ? kGlyphBody : 1, s);
  } else if (ch > '~') {
    c.Frame(0, 0, 5 * s, 7 * s, coloured ? kGlyphBody : 1);
  }
  if (coloured) {
    Canvas shaded(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        if (c.Get(x, y)) {
          shaded.Put(x + 1, y + 1, kGlyphShade);
        }
    shaded.Blit(c, 0, 0);
    return shaded.Whole(0, 0);
  }
  return c.Whole(0, 0);
}

}  // namespace

void DrawFontBank(SpriteArt& art) {
  const SpriteBankFile* fonts = nullptr;
  for (const SpriteBankFile& f : kStartupBanks)
    if (f.slot == kSlotFonts) fonts = &f;
  ArtBank& bank = art.Bank(*fonts);
  for (int32_t font = 0; font < kFontCount; ++font)
    for (int32_t ch = kFontFirstChar; ch < kFontFirstChar + kGlyphsPerFont; ++ch)
      bank.writer.Set(FontGlyphFrame(font, ch), Glyph(font, ch));
}

}  // namespace tools
