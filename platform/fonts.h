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

// The print state: pen (top of the line), the margins a new line and the centring use, the
// default colour (an index of the font's palette) and background (-1 none, 0x10000 darken,
// otherwise a colour of table 0), and the drop shadow of bit-row glyphs.
extern int32_t TextX, TextY, TextLeft, TextRight;
extern int32_t TextColour, TextBackground, TextShadow;

// TextX = TextLeft = x, TextY = y.
void SetTextPos(int32_t x, int32_t y);
// Prints at the pen in CurrentFont and leaves the pen after the last glyph.
void PrintText(const char* text);
// The widest line's width in pixels (the first line's with `stopAtLineEnd`).
int32_t TextWidth(const char* text, int32_t stopAtLineEnd);
// Lines times the line height.
int32_t TextHeight(const char* text);
