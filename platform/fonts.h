// Bitmap fonts whose glyphs are frames of the font bank (platform/frame_map.h), and the layout of
// the fonts' palettes that the glyphs are coloured through. Printing is platform/text_print.h.
#pragma once

#include <cstdint>

#include "platform/frame_map.h"

constexpr int32_t kFontGlyphSlots = kGlyphsPerFont + 1;
// Glyph g serves character g + 0x1F; glyph 0 is the invisible glyph.
constexpr uint8_t kFirstGlyphChar = 0x1F;
constexpr uint8_t kLastGlyphChar = kFirstGlyphChar + kGlyphsPerFont;  // 0xAF

// The fonts' palettes (ALLTEXT, SUPBOL22, CHICCOLR) hold 16 ramps of 16 entries. Ramp r starts at
// 16r with its face colour, in which glyphs of kind 0 are drawn; its entries 16r + 1 to 16r + 15
// run from the ramp's outline colour to its face colour, and glyphs of kind 1 are coded as those
// offsets, so a text colour of 16r draws them in ramp r.
constexpr int32_t kTextRampSize = 16;
constexpr int32_t kTextRampCount = 16;
constexpr uint8_t kTextRampOutline = 1;  // outlines and drop shadows of kind 1 glyphs
constexpr uint8_t kTextRampFace = 15;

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

// The seven fonts built by LoadSprites, and the three names the screens use.
extern Font* Fonts[kFontCount];
inline Font*& TextFont0 = Fonts[0];
inline Font*& TextFont = Fonts[1];
inline Font*& TextFont5 = Fonts[5];
// The font that printing and measuring use.
extern Font* CurrentFont;

// Builds the glyph table of `font` from the frames from `firstId` on (glyph g, g >= 1, is frame
// firstId + g - 1; a missing frame becomes the built-in space for g = 1 and the built-in glyph
// otherwise), with lookup table `palette`, and makes it the current font. Zeroes the spacings and
// the glyph kind; a frame beyond the bank's count counts as missing. `font` is a zeroed record or
// one built before (its table is replaced). Without memory for the table the font stays
// uninitialised.
Font* FontInit(Font* font, int32_t firstId, int32_t palette);
// Frees its glyph table.
void FontFree(Font* font);
// Frees the seven fonts and their glyph tables (the exit path).
void FreeFonts();

// The glyph frame of character `c`, or nullptr for a character outside 0x1F to 0xAF or a font
// without glyphs.
const uint8_t* FontGlyph(const Font* font, uint8_t c);
// The pixels the pen moves on for character `c`: spacing before + dx + w + spacing after (0 for a
// character without glyph).
int32_t GlyphAdvance(const Font* font, uint8_t c);
