// Placeholder declarations for the world drawing, until the text printer is built: the print
// state with the few printing calls that the object overlays use.
#pragma once

#include <cstdint>

// Print state: the pen (top of the line), the margins, the text colour (an index into the
// current font's palette) and the background (-1 none, 0x10000 darkened cells, otherwise colour
// n of lookup table 0).
extern int32_t TextX, TextY, TextLeft, TextRight;
extern int32_t TextColour, TextBackground;

// TextX = TextLeft = x, TextY = y.
void SetTextPos(int32_t x, int32_t y);
// Prints at the pen in CurrentFont and leaves the pen after the last glyph.
void PrintText(const char* text);
// The width of the widest line (of the first line only with `stopAtLineEnd`).
int32_t TextWidth(const char* text, int32_t stopAtLineEnd);
// TextX = x - width / 2, then PrintText.
void PrintCentred(const char* text, int32_t x);
