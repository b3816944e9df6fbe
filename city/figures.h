// The status line that names a character, hexadecimal text, and the date and numbers drawn with
// the digit sprites.
#pragma once

#include <cstdint>

struct OPPN;

// Sets the status line to the prefix, the person's forename and surname and the suffix, each
// part optional, blank-separated; the line is drawn again.
void BuildStatusText(const char* prefix, const OPPN* o, const char* suffix);
// The status line shows text `textId` alone.
void StatusTextId(int32_t textId);
// The status-line buffer BuildStatusText fills.
const char* StatusLineText();
// BuildStatusText and StatusTextId post kStatusLine: the screens show the buffer after the step.

// The `digits` lowest hexadecimal digits of v, capitals, most significant first, in a static
// buffer that the next call overwrites.
const char* HexString(uint32_t v, int32_t digits);

// Year, month and day of game day `day` as two digits each at x, x + 27 and x + 54.
void DrawDate(int32_t day, int32_t x, int32_t y);
// Nine digit places, leading zeros blank; a negative value with the negative digits.
void DrawNumber(int32_t value, int32_t x, int32_t y);
