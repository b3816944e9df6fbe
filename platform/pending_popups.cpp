// Placeholders for what the pop-up messages and the help boxes call of the text printing, the
// boxes and the clip streamer, until the parts that own them land. Text is measured as the text
// layer's wrapping measures it and not drawn; the pop-up frame is filled and framed; no clip ever
// plays.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/boxes.h"
#include "platform/clips.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/text_sources.h"
#include "screens/clip_window.h"

// Text printing: the pen moves, nothing is drawn.
int32_t TextX = 0, TextY = 0, TextLeft = 0, TextRight = kScreenWidth;
int32_t TextColour = 0, TextBackground = -1, TextShadow = 1;

void SetTextPos(int32_t x, int32_t y) {
  TextX = TextLeft = x;
  TextY = y;
}

void PrintText(const char* text) {
  if (text) TextX += TextWidth(text, 1);
}

int32_t TextWidth(const char* text, int32_t stopAtLineEnd) {
  if (!text) return 0;
  int32_t widest = 0, width = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++p) {
    uint8_t c = *p;
    if (c == 0xC0) {
      widest = std::max(widest, width);
      width = 0;
      if (stopAtLineEnd) return widest;
    } else if (c == 0xC1 || c == 0xC2) {
      if (!*++p) break;
    } else if (c == 0xC5) {
      if (!*++p) break;
      width = *p;
    } else if (c < 0xC0) {
      width += TextGlyphAdvance(c == '$' ? CurrencyChar : c);
    }
  }
  return std::max(widest, width);
}

int32_t TextHeight(const char* text) {
  int32_t lines = 1;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text ? text : ""); *p; ++p) {
    if (*p == 0xC1 || *p == 0xC2 || *p == 0xC5) {
      if (!*++p) break;
    } else if (*p == 0xC0 && p[1]) {
      ++lines;
    }
  }
  return lines * TextLineHeight();
}

// Boxes.
void DarkenRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!WorkBuffer) return;
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t col = x; col < x + w; ++col) {
      uint16_t& p = WorkBuffer[row * kScreenWidth + col];
      p = static_cast<uint16_t>((p & HalfMask) >> 1);
    }
}

namespace {
// Pieces along a run, the last moved back to end flush.
template <typename Put>
void Run(int32_t from, int32_t length, Put put) {
  for (int32_t at = from; at < from + length; at += kPopupPiece)
    put(at + kPopupPiece > from + length ? from + length - kPopupPiece : at);
}
}  // namespace

void DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t fillColour,
                  int32_t tileSprite) {
  AddUpdateRegn(x, y, w, h);
  if (tileSprite) {
    const uint8_t* frame = GetSpriteFrame(tileSprite);
    FrameHeader f = frame ? ReadFrameHeader(frame) : FrameHeader{0, 0, 0, 0};
    if (f.w <= 0 || f.h <= 0) return;
    SetClipWindow(x + margin, y + margin, w - 2 * margin, h - 2 * margin, 0);
    int32_t tx = x + w / 2, ty = y + h / 2;
    while (tx > x + margin) tx -= f.w;
    while (ty > y + margin) ty -= f.h;
    for (int32_t py = ty; py < y + h - margin; py += f.h)
      for (int32_t px = tx; px < x + w - margin; px += f.w) PrintSprite(tileSprite, px, py);
    SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
    return;
  }
  FillPixelRegn(x, y, w, h, fillColour);
  const int32_t cw = kPopupCornerWidth, ch = kPopupCornerHeight;
  Run(x + cw, w - 2 * cw, [&](int32_t at) {
    PrintSprite(kPopupFrameFirst + 4, at, y);
    PrintSprite(kPopupFrameFirst + 5, at, y + h - ch);
    PrintSprite(kPopupFrameFirst + 8, at, y + h - 54);
  });
  Run(y + ch, h - 2 * ch, [&](int32_t at) {
    PrintSprite(kPopupFrameFirst + 6, x, at);
    PrintSprite(kPopupFrameFirst + 7, x + w - cw, at);
  });
  PrintSprite(kPopupFrameFirst + 0, x, y);
  PrintSprite(kPopupFrameFirst + 1, x + w - cw, y);
  PrintSprite(kPopupFrameFirst + 2, x, y + h - ch);
  PrintSprite(kPopupFrameFirst + 3, x + w - cw, y + h - ch);
}

// The clip streamer: the request is kept and nothing plays.
const char* SpoolDir = nullptr;
char SpoolName[16] = "";
int32_t SpoolX = 0, SpoolY = 0, SpoolFlags = 0;
int32_t SpoolEnded = 0;

void InitSpoolFlic(const char* dir, const char* name, int32_t flags, int32_t x, int32_t y) {
  SpoolDir = dir;
  std::snprintf(SpoolName, sizeof SpoolName, "%s", name ? name : "");
  SpoolX = x;
  SpoolY = y;
  SpoolFlags = flags;
  SpoolEnded = 0;
}

void PlaySpoolFrame(int32_t) {}
