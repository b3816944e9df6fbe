// Placeholders for what the world drawing calls of the text printer, until it lands: texts of
// plain characters are measured and printed with bit-row glyphs (no control bytes, no run-coded
// glyphs, no shadow).
#include "platform/pending_drawing.h"

#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"

int32_t TextX = 0, TextY = 0, TextLeft = 0, TextRight = 0;
int32_t TextColour = 0, TextBackground = -1;

namespace {

// Equals kFirstControl, so PrintText ends at a line break, while TextWidth tests for it by itself
// and carries on with the next line.
constexpr uint8_t kLineBreak = 0xC0;
constexpr uint8_t kFirstControl = 0xC0;
constexpr int32_t kFirstGlyphChar = 0x1F;
constexpr int32_t kLastGlyphChar = 0xAF;
constexpr int32_t kDarkenBackground = 0x10000;

// Glyph tables start at character 0x1F, so 'A' (0x41) is entry 34. Characters outside the range
// give null, which callers skip without moving the pen.
const uint8_t* GlyphOf(const Font* font, uint8_t c) {
  if (c < kFirstGlyphChar || c > kLastGlyphChar) return nullptr;
  return font->glyphs[c - kFirstGlyphChar];
}

// Printing and measuring share this sum, so a centred text takes up the width that was measured
// for it.
int32_t Advance(const Font* font, const FrameHeader& g) {
  return font->spacingBefore + g.dx + g.w + font->spacingAfter;
}

void Plot(int32_t x, int32_t y, uint16_t pixel) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
    WorkBuffer[y * kScreenWidth + x] = pixel;
}

void FillCell(int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t col = x; col < x + w; ++col) {
      if (col < 0 || col >= kScreenWidth || row < 0 || row >= kScreenHeight) continue;
      uint16_t& p = WorkBuffer[row * kScreenWidth + col];
      // The mask is applied before the shift so that a channel's lowest bit can't slide into the
      // channel below it.
      p = TextBackground == kDarkenBackground ? static_cast<uint16_t>((p & HalfMask) >> 1)
                                              : PaletteTables[TextBackground & 0xFF];
    }
}

// Each row is padded to whole bytes, lowest bit leftmost: a glyph 10 wide takes 2 bytes a row, and
// column 9 is bit 1 of the second.
void DrawBitGlyph(const Font* font, const uint8_t* glyph, int32_t x, int32_t y) {
  FrameHeader g = ReadFrameHeader(glyph);
  const uint8_t* row = glyph + kFrameHeaderSize;
  int32_t rowBytes = (g.w + 7) / 8;
  uint16_t ink = font->palette[TextColour & 0xFF];
  for (int32_t r = 0; r < g.h; ++r, row += rowBytes)
    for (int32_t c = 0; c < g.w; ++c)
      if (row[c / 8] & (1 << (c % 8))) Plot(x + c, y + r, ink);
}

}  // namespace

void SetTextPos(int32_t x, int32_t y) {
  TextX = TextLeft = x;
  TextY = y;
}

void PrintText(const char* text) {
  const Font* font = CurrentFont;
  if (!text || !font || !font->glyphs || !WorkBuffer) return;
  // A line that would touch the bottom edge is dropped whole, and the pen stays put.
  if (TextY + font->lineHeight >= kScreenHeight) return;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p && *p < kFirstControl; ++p) {
    const uint8_t* glyph = GlyphOf(font, *p);
    if (!glyph) continue;
    FrameHeader g = ReadFrameHeader(glyph);
    int32_t advance = Advance(font, g);
    if (advance == 0) continue;
    // The cell is filled before the glyph, or it would cover the ink. Glyphs of another kind still
    // get their cell and advance.
    if (TextBackground != -1) FillCell(TextX, TextY, advance, font->lineHeight);
    if (g.w != 0 && g.h != 0 && font->glyphKind == 0)
      DrawBitGlyph(font, glyph, TextX + font->spacingBefore + g.dx, TextY + g.dy);
    TextX += advance;
  }
}

int32_t TextWidth(const char* text, int32_t stopAtLineEnd) {
  const Font* font = CurrentFont;
  if (!text || !font || !font->glyphs) return 0;
  int32_t widest = 0, width = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    if (*p == kLineBreak) {
      if (stopAtLineEnd) break;
      if (width > widest) widest = width;
      width = 0;
      continue;
    }
    if (const uint8_t* glyph = GlyphOf(font, *p)) width += Advance(font, ReadFrameHeader(glyph));
  }
  // The last line has no break after it, so it is compared here.
  return width > widest ? width : widest;
}

// TextY must be set beforehand; TextLeft is kept. With x 320 and width 101, printing starts at
// 270.
void PrintCentred(const char* text, int32_t x) {
  TextX = x - TextWidth(text, 0) / 2;
  PrintText(text);
}
