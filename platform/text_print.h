// Printing texts into the work buffer with the current font, the global print state, and the
// measures that centre, align and wrap texts. Texts carry the control bytes of platform/text_ids.h;
// "$" is printed and measured as the language's currency character. Main thread only; nothing is
// allocated while printing.
#pragma once

#include <cstdint>

#include "platform/fonts.h"
#include "platform/printers.h"

// Print state. The pen (TextX, TextY) is the top-left corner of the next glyph's cell.
extern int32_t TextX, TextY;
extern int32_t TextLeft;        // a new line returns here
extern int32_t TextRight;       // right margin of centred lines
extern int32_t TextColour;      // default text colour: an index into the font's palette
extern int32_t TextBackground;  // default background: kTextNoBackground, kTextDarken or colour n
extern int32_t TextShadow;      // nonzero: kind 0 glyphs get a black shadow one right, one down
constexpr int32_t kTextNoBackground = -1;
constexpr int32_t kTextDarken = 0x10000;  // the cells behind the glyphs are halved
constexpr int32_t kTextTabStep = 32;
constexpr int32_t kFlashPeriodBit = 16;  // InternalClock bit that turns the flashing colour off

// TextX = TextLeft = x, TextY = y.
void SetTextPos(int32_t x, int32_t y);
// CurrentFont = font, SetTextPos(x, y), then PrintText(text) unless the text is null.
void PrintTextAt(Font* font, const char* text, int32_t x, int32_t y);
// Prints at the pen and leaves the pen after the last glyph. A null text prints nothing; printing
// stops at the first line whose cell would reach row 600, and at a byte from 0xC8 on. Pixels that
// would fall outside the work buffer are not drawn.
void PrintText(const char* text);
// Width in pixels of the widest line, or of the first line only when `stopAtLineEnd` is set.
int32_t TextWidth(const char* text, int32_t stopAtLineEnd);
// Number of lines times the line height (a new line as the last byte starts no line).
int32_t TextHeight(const char* text);
// Prints with TextX = x - width / 2.
void PrintCentred(const char* text, int32_t x);
// Prints with TextX = x - width; nothing when that is negative.
void PrintRight(const char* text, int32_t x);

// The pixels a character advances the pen in the current font ("$" as the currency character; 0
// for control bytes, characters without glyph or no font), and the current font's line height.
int32_t CharWidth(uint8_t c);
int32_t FontHeight();

// The print state (font, pen, margins, colours, print depth), put back when it goes out of scope.
struct SavedPrintState {
  Font* font = CurrentFont;
  int32_t x = TextX, y = TextY, left = TextLeft, right = TextRight;
  int32_t colour = TextColour, background = TextBackground, shadow = TextShadow;
  int32_t depth = DrawDepth, noDepthTest = NoDepthTest, writePriority = WritePriority;
  ~SavedPrintState() {
    CurrentFont = font;
    TextX = x, TextY = y, TextLeft = left, TextRight = right;
    TextColour = colour, TextBackground = background, TextShadow = shadow;
    DrawDepth = depth, NoDepthTest = noDepthTest, WritePriority = writePriority;
  }
};
