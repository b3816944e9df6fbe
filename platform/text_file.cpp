/*
 * Decodes a text file and cuts it into the stored form that the game reads. UnscrambleTextFile has
 * to run first, over the whole buffer; ParseTextFile then walks the lines, writing each text to
 * the output and its start to the table. TextVariantCount and TextVariant step through that stored
 * form and rely on the count byte the parser has checked.
 */
#include "platform/text_file.h"

#include <cstring>

#include "platform/text_ids.h"

namespace {

bool NoTextLine(uint8_t c) { return c == '\t' || c == ' ' || c == ';' || c == '\r'; }
bool DroppedLead(uint8_t c) { return c == '.' || c == '|' || c == '*' || c == '#' || c == '-'; }
bool DroppedContinuationLead(uint8_t c) { return c == '.' || c == '|' || c == '&'; }
bool CountByte(uint8_t c) { return c >= 1 && c <= kMaxTextVariants; }

// Skips a CR (and the LF after it) at `i`.
size_t SkipLineEnd(const uint8_t* in, size_t size, size_t i) {
  if (i < size && in[i] == '\r') ++i;
  if (i < size && in[i] == '\n') ++i;
  return i;
}

const TextTag* MatchTag(const uint8_t* in, size_t left) {
  for (const TextTag& tag : kTextTags) {
    size_t n = std::strlen(tag.name);
    if (n <= left && std::memcmp(in, tag.name, n) == 0) return &tag;
  }
  return nullptr;
}

}  // namespace

void UnscrambleTextFile(uint8_t* data, size_t size) {
  if (size == 0 || data[0] == ';') return;
  uint8_t counter = kTextScrambleStart;
  uint8_t previous = 0;
  for (size_t i = 0; i < size; ++i, ++counter) {
    // Each result feeds the next, so bytes must be decoded in order from the start: two bytes 00
    // 00 give CB, then FB.
    data[i] = UnscrambleTextByte(data[i], counter, previous);
    previous = data[i];
  }
}

TextParse ParseTextFile(const uint8_t* in, size_t size, char* out, char** table, int32_t wanted) {
  TextParse parse{TextParse::kOk, 0, 0};
  size_t i = 0;
  char* w = out;
  while (parse.count < wanted && i < size) {
    if (NoTextLine(in[i])) {
      while (i < size && in[i] != '\r') ++i;
      i = SkipLineEnd(in, size, i);
      continue;
    }
    while (i < size && DroppedLead(in[i])) ++i;
    char* start = w;
    int variants = 1;
    while (i < size && in[i] != '\r') {
      uint8_t c = in[i];
      if (c == '&' && i + 1 < size && in[i + 1] == '\r') {
        // The joined line skips the NoTextLine test, so a ";" at its start separates variants
        // instead of hiding the line.
        i = SkipLineEnd(in, size, i + 1);
        while (i < size && DroppedContinuationLead(in[i])) ++i;
        *w++ = ' ';
      } else if (c == ';') {
        *w++ = '\0';
        ++variants;
        ++i;
      } else if (c == '[') {
        const TextTag* tag = MatchTag(in + i, size - i);
        if (!tag) {
          parse.result = TextParse::kIllegalTag;
          parse.errorOffset = i;
          return parse;
        }
        // Tag bytes are stored unconverted: ConvertTextChar would turn a control byte such as 0xC0
        // into "?".
        for (int k = 0; k < tag->length; ++k) *w++ = static_cast<char>(tag->bytes[k]);
        i += std::strlen(tag->name);
      } else {
        *w++ = static_cast<char>(ConvertTextChar(c));
        ++i;
      }
    }
    *w++ = '\0';
    i = SkipLineEnd(in, size, i);
    uint8_t first = static_cast<uint8_t>(start[0]);
    // A count byte of 5 before "a;b" is lowered to 2, the number of variants found.
    if (CountByte(first) && first > variants) start[0] = static_cast<char>(variants);
    table[parse.count++] = start;
  }
  if (parse.count < wanted) parse.result = TextParse::kTooFew;
  return parse;
}

int TextVariantCount(const char* stored) {
  uint8_t first = static_cast<uint8_t>(stored[0]);
  return CountByte(first) ? first : 1;
}

const char* TextVariant(const char* stored, int r) {
  int count = TextVariantCount(stored);
  if (!CountByte(static_cast<uint8_t>(stored[0]))) return stored;
  if (r >= count) r = count - 1;
  // In a text stored as 3, "one", "two", "three", r = 2 skips two strings of four bytes each, NUL
  // included, and lands on "three".
  const char* p = stored + 1;
  for (int k = 0; k < r; ++k) p += std::strlen(p) + 1;
  return p;
}
