// Placeholders for what the sprite banks and the FLC player call of the fonts, the mouse and the
// clip streamer, until the parts that own them land.
#include <algorithm>
#include <new>

#include "platform/clips.h"
#include "platform/fonts.h"
#include "platform/palettes.h"
#include "platform/sprites.h"

// Fonts: the glyph table of frames from the font bank, with the line height; no printing yet.
Font* Fonts[kFontCount] = {};
Font* CurrentFont = nullptr;

Font* FontInit(Font* font, int32_t firstId, int32_t palette) {
  *font = Font{};
  font->glyphs = new (std::nothrow) const uint8_t*[kFontGlyphSlots]();
  if (!font->glyphs) return font;
  font->glyphs[0] = font->invisibleGlyph;
  int32_t height = 0;
  for (int32_t g = 1; g < kFontGlyphSlots; ++g) {
    const uint8_t* frame = GetSpriteFrame(firstId + g - 1);
    font->glyphs[g] = frame ? frame : (g == 1 ? font->defaultSpace : font->defaultGlyph);
    FrameHeader f = ReadFrameHeader(font->glyphs[g]);
    height = std::max(height, f.dy + f.h + 1);
  }
  font->lineHeight = height;
  font->palette = PaletteTable(palette);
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

// The clip streamer: no clip is ever streamed, so no frame becomes ready.
int32_t bSpoolReady = 0;
int32_t SpoolLooped = 0;
void NextSpoolFrame(int32_t) {}
