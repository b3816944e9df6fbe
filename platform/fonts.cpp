/*
 * Builds and frees glyph tables over frames of the sprite banks, and finds a character's frame and
 * pen advance. FontInit fills the table, measures it and makes the font current; FontGlyph and
 * GlyphAdvance then only read it. A font owns its table but not the bank frames the table points
 * to, so the bank must stay loaded while the font is in use.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/palettes.h"
#include "platform/sprites.h"

Font* Fonts[kFontCount] = {};
Font* CurrentFont = nullptr;

namespace {

void SetWidth(uint8_t* header, int32_t w) {
  FrameHeader h{0, 0, static_cast<int16_t>(w), 0};
  std::memcpy(header, &h, sizeof h);
}

// The frame of an id in its own bank; nullptr where the bank has none (no fall-back frame, whose
// rows are not coded as glyphs).
const uint8_t* OwnFrame(int32_t id) {
  uint32_t number = static_cast<uint32_t>(id) & kSpriteNumberMask;
  // Id 704513 gives slot 86 and, as the remainder, frame 1.
  uint32_t slot = number / kFramesPerSlot;
  if (slot >= static_cast<uint32_t>(kSpriteSlotCount) ||
      number % kFramesPerSlot >= SpriteSlots[slot].count)
    return nullptr;
  return GetSpriteFrame(id);
}

}  // namespace

Font* FontInit(Font* font, int32_t firstId, int32_t palette) {
  font->spacingBefore = 0;
  font->spacingAfter = 0;
  font->glyphKind = 0;
  std::memset(font->invisibleGlyph, 0, sizeof font->invisibleGlyph);
  std::memset(font->defaultSpace, 0, sizeof font->defaultSpace);
  std::memset(font->defaultGlyph, 0, sizeof font->defaultGlyph);
  delete[] font->glyphs;
  font->glyphs = new (std::nothrow) const uint8_t*[kFontGlyphSlots]();
  if (!font->glyphs) {
    // CurrentFont keeps its former value here, as this font has no glyphs to print.
    font->initialised = 0;
    return font;
  }

  font->glyphs[0] = font->invisibleGlyph;
  int32_t found = 0;
  for (int32_t g = 1; g < kFontGlyphSlots; ++g) {
    const uint8_t* frame = OwnFrame(firstId + g - 1);
    if (frame) {
      font->glyphs[g] = frame;
      ++found;
    } else {
      font->glyphs[g] = g == 1 ? font->defaultSpace : font->defaultGlyph;
    }
  }

  int32_t height = 0;
  int64_t widths = 0;
  // The built-in frames still have width 0 here, so the sum covers only found frames: 100 frames
  // with 900 pixels give a space of 9 and a glyph of 4.
  for (int32_t g = 0; g < kFontGlyphSlots; ++g) {
    FrameHeader f = ReadFrameHeader(font->glyphs[g]);
    height = std::max(height, f.dy + f.h + 1);
    widths += f.w;
  }
  font->lineHeight = height;
  if (found > 0) {
    SetWidth(font->defaultSpace, static_cast<int32_t>(widths / found));
    SetWidth(font->defaultGlyph, static_cast<int32_t>(widths / (2 * found)));
  }

  font->palette = PaletteTables ? PaletteTable(palette) : nullptr;
  font->initialised = 1;
  CurrentFont = font;
  return font;
}

void FontFree(Font* font) {
  if (!font) return;
  delete[] font->glyphs;
  font->glyphs = nullptr;
  font->initialised = 0;
}

void FreeFonts() {
  for (Font*& font : Fonts) {
    FontFree(font);
    delete font;
    font = nullptr;
  }
  CurrentFont = nullptr;
}

const uint8_t* FontGlyph(const Font* font, uint8_t c) {
  if (!font || !font->glyphs || c < kFirstGlyphChar || c > kLastGlyphChar) return nullptr;
  // 'A' (0x41) gives glyph 34, and a space (0x20) glyph 1.
  return font->glyphs[c - kFirstGlyphChar];
}

int32_t GlyphAdvance(const Font* font, uint8_t c) {
  const uint8_t* glyph = FontGlyph(font, c);
  if (!glyph) return 0;
  FrameHeader f = ReadFrameHeader(glyph);
  return font->spacingBefore + f.dx + f.w + font->spacingAfter;
}
