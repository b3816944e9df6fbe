/*
 * Turns a byte text into pixels in WorkBuffer, one glyph at a time, with a pen kept in globals.
 * PrintText walks the bytes, hands characters to DrawGlyph, which fills the cell, draws the glyph
 * and moves the pen, and handles control bytes itself. TextWidth and TextHeight walk the same
 * bytes without drawing, and the centring and right-aligning printers use the width to place the
 * pen first. CurrentFont must be set before printing or measuring; without a usable font nothing
 * is drawn and measures are 0.
 */
#include "platform/text_print.h"

#include <algorithm>
#include <bit>

#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_ids.h"
#include "platform/timer.h"

int32_t TextX = 0, TextY = 0;
int32_t TextLeft = 0;
int32_t TextRight = kScreenWidth;
int32_t TextColour = 0;
int32_t TextBackground = kTextNoBackground;
int32_t TextShadow = 1;

namespace {

// Bytes from 0xC8 up end a text.
constexpr uint16_t kShadowPixel = 0;

// Drawing and measuring both go through this swap, so a measured width matches the glyph that is
// printed.
uint8_t Printed(uint8_t c) { return c == '$' ? CurrencyChar : c; }

bool InWork(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
}

uint16_t* WorkRow(int32_t y) { return WorkBuffer + static_cast<ptrdiff_t>(y) * kScreenWidth; }

// The background cell behind a glyph, clipped to the work buffer.
void FillCell(int32_t x, int32_t y, int32_t w, int32_t h, int32_t background) {
  if (background < 0) return;
  // Darkening is tested first because its value is a marker, not an index; other backgrounds index
  // straight into PaletteTables and must lie inside its tables.
  if (background != kTextDarken &&
      (!PaletteTables || background >= kPaletteTableCount * kPaletteEntries))
    return;
  int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
  int32_t y0 = std::max(y, 0), y1 = std::min(y + h, kScreenHeight);
  // std::fill needs an ordered range, so a cell wholly off to one side must leave here. Rows need
  // no such test, as the loop below then runs zero times.
  if (x0 >= x1) return;
  const uint16_t pixel = background == kTextDarken ? 0 : PaletteTables[background];
  const uint16_t half = static_cast<uint16_t>(HalfMask);
  for (int32_t row = y0; row < y1; ++row) {
    uint16_t* p = WorkRow(row);
    if (background == kTextDarken) {
      // The mask comes before the shift, so the bits it clears cannot slide into the neighbouring
      // bits.
      for (int32_t col = x0; col < x1; ++col) p[col] = static_cast<uint16_t>((p[col] & half) >> 1);
    } else {
      std::fill(p + x0, p + x1, pixel);
    }
  }
}

// A glyph of bit rows: h rows of (w + 7) / 8 bytes, bit 0 of the first byte leftmost. Only the
// row's own bytes are read.
void DrawBits(const uint8_t* rows, const FrameHeader& f, int32_t x, int32_t y, uint16_t pixel,
              bool shadow) {
  // A row is gathered into one 32-bit word, so a wider glyph is not drawn; DrawGlyph still
  // advances the pen past it.
  if (f.w > 32) return;
  const int32_t rowBytes = (f.w + 7) / 8;
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. A width of 5 gives 0x1F,
  // which drops the padding bits of the last byte.
  const uint32_t mask = f.w == 32 ? 0xFFFFFFFFu : (1u << f.w) - 1;
  for (int32_t r = 0; r < f.h; ++r, rows += rowBytes) {
    uint32_t bits = 0;
    for (int32_t b = 0; b < rowBytes; ++b) bits |= static_cast<uint32_t>(rows[b]) << (8 * b);
    bits &= mask;
    const int32_t py = y + r;
    while (bits) {
      const int32_t px = x + std::countr_zero(bits);
      // Clears the lowest set bit, so the loop runs once per lit pixel: bits 1010 draw at x + 1,
      // then x + 3.
      bits &= bits - 1;
      if (InWork(px, py)) WorkRow(py)[px] = pixel;
      // Tested apart from the glyph pixel: one at column -1 still casts its shadow into column 0.
      // Rows go top down, so the next row's own pixels overwrite shadows that fall on them.
      if (shadow && InWork(px + 1, py + 1)) WorkRow(py + 1)[px + 1] = kShadowPixel;
    }
  }
}

// A glyph of run-coded offsets into the font's palette, added to the text colour.
void DrawRuns(const uint8_t* rows, const FrameHeader& f, int32_t x, int32_t y,
              const uint16_t* palette, int32_t colour) {
  for (int32_t r = 0; r < f.h; ++r) {
    const int32_t py = y + r;
    const bool rowInside = py >= 0 && py < kScreenHeight;
    // A zero byte is followed by a count of columns to skip; any other byte is one pixel. In a row
    // 5 wide, the bytes 0, 3, 7, 9 skip three columns and draw columns 3 and 4. Rows outside the
    // buffer are still decoded, because their length is known only by reading them.
    for (int32_t c = 0; c < f.w;) {
      const uint8_t b = *rows++;
      if (b == 0) {
        c += *rows++;
        continue;
      }
      const int32_t px = x + c++;
      // The sum wraps within 256 entries: colour 250 with byte 10 reads entry 4.
      if (rowInside && px >= 0 && px < kScreenWidth) WorkRow(py)[px] = palette[(colour + b) & 0xFF];
    }
  }
}

void DrawGlyph(const Font* font, uint8_t c, int32_t colour, int32_t background) {
  const uint8_t* glyph = FontGlyph(font, c);
  if (!glyph) return;
  const FrameHeader f = ReadFrameHeader(glyph);
  const int32_t advance = font->spacingBefore + f.dx + f.w + font->spacingAfter;
  if (advance == 0) return;
  // A negative advance has no cell to fill, but the glyph is still drawn and the pen moves back.
  if (advance > 0) FillCell(TextX, TextY, advance, font->lineHeight, background);
  if (f.w > 0 && f.h > 0 && font->palette) {
    const int32_t x = TextX + font->spacingBefore + f.dx, y = TextY + f.dy;
    const uint8_t* rows = glyph + kFrameHeaderSize;
    if (font->glyphKind == 0)
      DrawBits(rows, f, x, y, font->palette[colour & 0xFF], TextShadow != 0);
    else
      DrawRuns(rows, f, x, y, font->palette, colour);
  }
  TextX += advance;
}

// The next multiple of the tab step above x.
int32_t NextTab(int32_t x) {
  // Division truncates toward zero, so negative x is rounded down by hand: -5 gives step -1 and so
  // tab 0. An x already on a tab moves on, 32 to 64.
  int32_t step = x >= 0 ? x / kTextTabStep : -((-x + kTextTabStep - 1) / kTextTabStep);
  return (step + 1) * kTextTabStep;
}

bool Usable(const Font* font) { return font && font->initialised && font->glyphs; }

}  // namespace

// Also moves the left margin, so later lines start under x. Code that sets TextX alone keeps the
// old margin.
void SetTextPos(int32_t x, int32_t y) {
  TextX = TextLeft = x;
  TextY = y;
}

void PrintTextAt(Font* font, const char* text, int32_t x, int32_t y) {
  CurrentFont = font;
  SetTextPos(x, y);
  if (text) PrintText(text);
}

void PrintText(const char* text) {
  const Font* font = CurrentFont;
  if (!text || !Usable(font) || !WorkBuffer) return;
  // Colour controls change these copies only, so they end with this call and the globals remain
  // the defaults to return to.
  int32_t colour = TextColour;
  int32_t background = TextBackground;
  const int32_t lineHeight = font->lineHeight;
  // The comparison is strict: a line whose cell ends exactly at kScreenHeight is refused too.
  auto lineFits = [lineHeight] { return TextY + lineHeight < kScreenHeight; };

  if (!lineFits()) return;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    const uint8_t c = *p;
    if (c < kCtlNewLine) {
      DrawGlyph(font, Printed(c), colour, background);
      continue;
    }
    switch (c) {
      case kCtlNewLine:
        TextX = TextLeft;
        TextY += lineHeight;
        break;
      case kCtlBackground:
      case kCtlColour:
      case kCtlColumn:
        // The operand is missing when the NUL follows; stepping over it would read past the text.
        // An operand of 0 therefore cannot be written.
        if (!p[1]) return;
        ++p;
        if (c == kCtlBackground) background = *p;
        if (c == kCtlColour) colour = *p;
        // Colours leave the pen alone, so only the column control goes on to the line check.
        if (c != kCtlColumn) continue;
        TextX = TextLeft + *p;
        break;
      case kCtlTab:
        TextX = NextTab(TextX);
        break;
      case kCtlDefaultColours:
        colour = TextColour;
        background = TextBackground;
        continue;
      case kCtlCentre:
        // Measures from the next byte to the end of this line only. With margins 100 and 500 and a
        // width of 200, the line starts at (600 - 200) / 2 = 200.
        TextX = (TextLeft + TextRight - TextWidth(reinterpret_cast<const char*>(p + 1), 1)) / 2;
        break;
      case kCtlFlash:
        // The clock is read once as this byte is met, so the text must be printed again to flash.
        // While the bit is set the colour in force stays.
        if (!(InternalClock.load(std::memory_order_relaxed) & kFlashPeriodBit)) colour = kColourRed;
        continue;
      default:
        return;  // 0xC8 and above
    }
    if (!lineFits()) return;
  }
}

int32_t TextWidth(const char* text, int32_t stopAtLineEnd) {
  const Font* font = CurrentFont;
  if (!text || !Usable(font)) return 0;
  int32_t widest = 0, width = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    const uint8_t c = *p;
    if (c < kCtlNewLine) {
      width += GlyphAdvance(font, Printed(c));
    } else if (c == kCtlNewLine) {
      widest = std::max(widest, width);
      if (stopAtLineEnd) return widest;
      width = 0;
    } else if (CtlHasOperand(c)) {
      if (!p[1]) break;
      ++p;
      // A column is counted from the left margin, so it replaces the running width: column 40 and
      // then a glyph of 10 give 50.
      if (c == kCtlColumn) width = *p;
    }
  }
  return std::max(widest, width);
}

int32_t TextHeight(const char* text) {
  if (!text || !Usable(CurrentFont)) return 0;
  int32_t lines = 1;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    if (*p == kCtlNewLine && p[1]) ++lines;
    // Steps over the operand, so one that equals the new-line byte is not counted as a line. An
    // empty text counts as one line.
    if (CtlHasOperand(*p) && p[1]) ++p;
  }
  return lines * CurrentFont->lineHeight;
}

// The width is that of the widest line and only the first line starts at the computed pen; later
// lines return to TextLeft.
void PrintCentred(const char* text, int32_t x) {
  TextX = x - TextWidth(text, 0) / 2;
  PrintText(text);
}

void PrintRight(const char* text, int32_t x) {
  int32_t left = x - TextWidth(text, 0);
  // Leaves the pen where it was: x 50 with width 60 prints nothing, while width 50 prints from
  // column 0.
  if (left < 0) return;
  TextX = left;
  PrintText(text);
}

int32_t CharWidth(uint8_t c) {
  if (!Usable(CurrentFont) || c >= kCtlNewLine) return 0;
  return GlyphAdvance(CurrentFont, Printed(c));
}

int32_t FontHeight() { return Usable(CurrentFont) ? CurrentFont->lineHeight : 0; }
