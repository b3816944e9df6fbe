// The text file format: an optionally scrambled sequence of CR-ended lines, one text per line.
//
// - A line whose first byte is TAB, space, ";" or CR is no text; the others are the texts, numbered
//   from 0 in file order. A LF after a CR is skipped.
// - Leading ".", "|", "*", "#" and "-" of a text are dropped.
// - "&" right before the CR continues the text on the next line: the lines are joined with one
//   space, and leading ".", "|" and "&" of the continuation are dropped.
// - ";" inside a text separates variants; a text whose first byte is 1 to 9 holds that many.
// - "[" opens one of the markup tags of kTextTags, replaced by its bytes.
// - Bytes 0x80 to 0xFF become font codes (ConvertTextChar).
//
// The game reads it with LoadText; the builder checks what it wrote with the same parser.
#pragma once

#include <cstddef>
#include <cstdint>

// Unscrambles a loaded file in place, unless its first byte is ";".
void UnscrambleTextFile(uint8_t* data, size_t size);

struct TextParse {
  enum Result { kOk, kIllegalTag, kTooFew };
  Result result;
  int32_t count;        // texts stored
  size_t errorOffset;   // kIllegalTag: offset of the "[" in the input
};

// Parses `size` bytes of an unscrambled file into `out` (at least size + 1 bytes), storing up to
// `wanted` texts; `table[i]` receives text i. A stored count byte never says more variants than
// the text holds (a damaged count is lowered), so walking the variants stays inside the text.
TextParse ParseTextFile(const uint8_t* in, size_t size, char* out, char** table, int32_t wanted);

// The variants of a stored text: its count (1 for a text without a count byte) and variant r
// (0 <= r < count).
int TextVariantCount(const char* stored);
const char* TextVariant(const char* stored, int r);
