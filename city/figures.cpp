// The status line, hexadecimal text and the digit-sprite figures.
#include "city/figures.h"
#include "world/local_events.h"

#include <cstdlib>
#include <cstring>

#include "city/names.h"
#include "platform/frame_map.h"
#include "platform/printers.h"
#include "platform/text.h"
#include "world/oppn.h"


namespace {

constexpr size_t kStatusLineSize = 256;
char statusLine[kStatusLineSize];

void Append(const char* text) {
  // strncat adds its terminator beyond the count given, so one byte is held back; text that does
  // not fit is cut off.
  const size_t used = std::strlen(statusLine);
  std::strncat(statusLine, text, kStatusLineSize - 1 - used);
}

// The sprite after the ten digits is used for a blank place.
constexpr int32_t kBlankDigit = 10;
constexpr int32_t kDatePlaces[6] = {0, 12, 27, 39, 54, 66};
constexpr int32_t kNumberPlaces[9] = {0, 12, 24, 37, 49, 61, 74, 86, 98};
constexpr int32_t kDaysPerYear = 360, kDaysPerMonth = 30;

void DrawDigit(int32_t first, int32_t digit, int32_t x, int32_t y) {
  PrintSprite(first + digit, x, y);
}

}  // namespace

void BuildStatusText(const char* prefix, const OPPN* o, const char* suffix) {
  // The buffer is emptied before the arguments are read, so neither prefix nor suffix may be the
  // text from StatusLineText.
  statusLine[0] = '\0';
  if (prefix) Append(prefix);
  if (o) {
    if (prefix) Append(" ");
    Append(ForenameText(o->forename));
    Append(" ");
    Append(SurnameText(o->surname));
  }
  if (suffix) {
    Append(" ");
    Append(suffix);
  }
  PostLocalEvent({LocalEventKind::kStatusLine});
}

void StatusTextId(int32_t textId) { BuildStatusText(GetText(textId), nullptr, nullptr); }

const char* StatusLineText() { return statusLine; }

const char* HexString(uint32_t v, int32_t digits) {
  static char text[9];
  if (digits < 0) digits = 0;
  if (digits > 8) digits = 8;
  // The digits are filled in from the right while v shifts down: 0x1A2F with 3 digits gives A2F.
  for (int32_t i = digits - 1; i >= 0; --i, v >>= 4) text[i] = "0123456789ABCDEF"[v & 0xF];
  text[digits] = '\0';
  return text;
}

void DrawDate(int32_t day, int32_t x, int32_t y) {
  if (day < 0) day = 0;
  // Year, month and day count from 1 in a year of twelve 30-day months: day 0 is 01 01 01, day 400
  // is 02 02 11. Year 100 shows as 00.
  int32_t year = day / kDaysPerYear + 1;
  if (year > 99) year %= 100;
  const int32_t month = day % kDaysPerYear / kDaysPerMonth + 1;
  const int32_t date = day % kDaysPerYear % kDaysPerMonth + 1;
  const int32_t parts[3] = {year, month, date};
  for (int32_t i = 0; i < 3; ++i) {
    DrawDigit(kDigitFirst, parts[i] / 10, x + kDatePlaces[2 * i], y);
    DrawDigit(kDigitFirst, parts[i] % 10, x + kDatePlaces[2 * i + 1], y);
  }
}

void DrawNumber(int32_t value, int32_t x, int32_t y) {
  const int32_t first = value < 0 ? kNegativeDigitFirst : kDigitFirst;
  // Widening first lets the lowest 32-bit value be negated without overflow.
  int64_t v = std::llabs(static_cast<int64_t>(value));
  int32_t digits[9];
  // Nine places are filled from the right, so a tenth digit is dropped.
  for (int32_t i = 8; i >= 0; --i, v /= 10) digits[i] = static_cast<int32_t>(v % 10);
  bool leading = true;
  for (int32_t i = 0; i < 9; ++i) {
    // The last place is never blank, so zero still shows one 0.
    if (digits[i] != 0 || i == 8) leading = false;
    DrawDigit(first, leading ? kBlankDigit : digits[i], x + kNumberPlaces[i], y);
  }
}
