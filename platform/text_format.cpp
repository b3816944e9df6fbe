/*
 * Writes numbers and spans of game time in the installed language, taking the separator from
 * ThousandsChar and the words from GetText, so LoadText has to run first. Results lie in static
 * buffers that the next call of the same function overwrites.
 */
#include <cstdio>

#include "platform/text.h"
#include "platform/text_internal.h"

void TextWriter::PutDecimal(int32_t n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", static_cast<int>(n));
  Put(digits);
}

const char* FormatNumber(int32_t n) {
  static char buffer[16];  // sign, ten digits, three separators, NUL
  // Widened to 64 bits because -2147483648 has no positive counterpart in int32_t.
  int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  char* p = buffer;
  if (n < 0) *p++ = '-';
  // The digits were stored lowest first; for 1234567 a separator follows i = 6 and i = 3, giving
  // 1,234,567 with a comma.
  for (int i = count - 1; i >= 0; --i) {
    *p++ = digits[i];
    if (i > 0 && i % 3 == 0) *p++ = static_cast<char>(ThousandsChar);
  }
  *p = '\0';
  return buffer;
}

namespace {

constexpr size_t kGameTimeBufferSize = 104;
constexpr int32_t kDaysPerYear = 360;

const char* FormatSpan(char* buffer, int32_t span, int32_t showZero) {
  TextWriter out{buffer, kGameTimeBufferSize};
  if (span < 0) span = 0;
  if (span == 0 && !showZero) {
    out.Put(GetText(kTextTimeNone));
    return out.Finish();
  }
  if (span >= kDaysPerYear) {
    int32_t years = span / kDaysPerYear;
    out.PutDecimal(years);
    out.Put(' ');
    out.Put(GetText(years == 1 ? kTextYear : kTextYears));
    // A span of 363 leaves 3 days after one year; 720 leaves none and ends after the years.
    span -= kDaysPerYear * years;
    if (span == 0) return out.Finish();
    out.Put(GetText(kTextTimeJoin));
  }
  out.PutDecimal(span);
  out.Put(' ');
  out.Put(GetText(span == 1 ? kTextDay : kTextDays));
  return out.Finish();
}

}  // namespace

const char* FormatGameTime(int32_t span, int32_t showZero) {
  static char buffer[kGameTimeBufferSize];
  return FormatSpan(buffer, span, showZero);
}

const char* FormatGameTime2(int32_t span, int32_t showZero) {
  static char buffer[kGameTimeBufferSize];
  return FormatSpan(buffer, span, showZero);
}
