// The texts of the installed language: loaded from its text file at start-up, handed out by id
// (one variant at random where a text has several), expanded with game data and wrapped, and the
// language's number and game-time formats.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text_ids.h"

// The language's thousands and currency characters (font codes), set by LoadText.
extern unsigned char ThousandsChar;
extern unsigned char CurrencyChar;

// The stored texts 0 to 1047 in id order (each NUL-terminated, variants one after the other with a
// NUL between them); nullptr until LoadText.
extern char** TextTable;

// The buffer ExpandText writes into, allocated at start-up.
inline constexpr size_t kMessageBufferSize = 1024;
extern char* MessageBuffer;
// Pixel height of the last expansion: its lines times the current font's line height.
extern int32_t ExpandedHeight;

// Loads and parses TEXT.<code> of `Language` from the data directory, replacing texts loaded
// before. A damaged file ends the game through the fatal report.
void LoadText();
// Frees the texts (the exit path); GetText then returns "" for file texts.
void FreeText();

// Text `id` (0 to 1064); a text with variants gives one of them, picked with LocalRandom. An id
// outside that range, or a file text before LoadText, gives "".
const char* GetText(int32_t id);

// Copies the characters of `source` (not its NUL) to `destination`; returns the end of the copy.
char* StrCopyEnd(char* destination, const char* source);

// Copies `text` into MessageBuffer with its placeholders filled from `value` (and game data), then,
// with a wrap width above 0, breaks its lines to that many pixels of the current font; with a line
// limit above 0 the text ends in "..." where it would need more lines. A null text gives "".
// The result never runs past the buffer.
const char* ExpandText(const char* text, int32_t wrapWidth, int32_t value, int32_t lineLimit);

// Decimal digits with the language's thousands character; one static buffer.
const char* FormatNumber(int32_t n);

// A span of game days as years and days ("1 year, 3 days"); a span of 0 is text 645 unless
// `showZero` is set. The two differ only in their result buffers.
const char* FormatGameTime(int32_t span, int32_t showZero);
const char* FormatGameTime2(int32_t span, int32_t showZero);
