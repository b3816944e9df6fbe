// Bitmap fonts whose glyphs are frames of the font bank (platform/frame_map.h).
#pragma once

#include <cstdint>

#include "platform/frame_map.h"

constexpr int32_t kFontGlyphSlots = kGlyphsPerFont + 1;

struct Font {
  const uint8_t** glyphs;  // 145 frames; glyph g serves character g + 0x1F
  const uint16_t* palette;
  int32_t spacingBefore;
  int32_t spacingAfter;
  int32_t lineHeight;
  int32_t glyphKind;  // 0 bit rows, 1 run-coded colour offsets
  uint8_t invisibleGlyph[8];
  uint8_t defaultSpace[8];
  uint8_t defaultGlyph[8];
  int32_t initialised;
};

// The seven fonts built by LoadSprites.
extern Font* Fonts[kFontCount];
extern Font* CurrentFont;

// Builds the glyph table of `font` from the frames from `firstId` on, with lookup table
// `palette`, and makes it the current font.
Font* FontInit(Font* font, int32_t firstId, int32_t palette);
// Frees its glyph table.
void FontFree(Font* font);
// Frees the seven fonts and their glyph tables (the exit path).
void FreeFonts();
