/*
 * Draws solid outlines, frames and bevels into the 16-bit work buffer, and builds pop-up frames
 * from sprites. ColourPixel turns a palette colour into a pixel, and Row clips and writes it, so
 * an outline may hang over the screen's edge. Order matters where layers overlap: restoring the
 * map or filling comes before the bevel rings or frame pieces laid over it.
 */
#include "screens/boxes.h"

#include <algorithm>

#include "platform/palettes.h"
#include "platform/pixel_effects.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"

namespace {

constexpr int32_t kFramedBoxThin = 16;
constexpr int32_t kFramedBoxOutline = 22;

// The index runs through the lookup tables laid end to end, so colour kPaletteEntries is the first
// entry of the second table. `pixel` stays unset when the result is false, so callers must return
// without drawing.
bool ColourPixel(int32_t colour, uint16_t& pixel) {
  if (!PaletteTables || colour < 0 || colour >= kPaletteTableCount * kPaletteEntries) return false;
  pixel = PaletteTables[colour];
  return true;
}

// A row of w pixels from (x, y), clipped to the work buffer.
void Row(int32_t x, int32_t y, int32_t w, uint16_t pixel) {
  if (!WorkBuffer || y < 0 || y >= kScreenHeight) return;
  const int32_t x0 = std::max(x, 0);
  // Summed in 64 bits so that a large x + w can't wrap. With x = -3 and w = 10 the run becomes 0
  // to 7, seven pixels; a run wholly off one side has x0 >= x1 and is dropped.
  const int32_t x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, kScreenWidth));
  if (x0 < x1)
    FillRow16(WorkBuffer + static_cast<ptrdiff_t>(y) * kScreenWidth + x0, pixel, x1 - x0);
}

void Column(int32_t x, int32_t y, int32_t h, uint16_t pixel) {
  for (int32_t row = std::max(y, 0); row < y + h && row < kScreenHeight; ++row)
    Row(x, row, 1, pixel);
}

void BevelRings(int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t k = 0; k < 2; ++k) {
    const int32_t rx = x + k, ry = y + k, rw = w - 2 * k, rh = h - 2 * k;
    if (rw <= 0 || rh <= 0) return;
    // The left column takes both its corners, the top and bottom rows take the right-hand ones and
    // the right column takes none, so in a ring of at least 2 by 2 no pixel is changed twice.
    for (int32_t row = ry; row < ry + rh; ++row) BrightenPixel(rx, row);
    for (int32_t col = rx + 1; col < rx + rw; ++col) {
      BrightenPixel(col, ry + rh - 1);
      DarkenPixel(col, ry);
    }
    for (int32_t row = ry + 1; row < ry + rh - 1; ++row) DarkenPixel(rx + rw - 1, row);
  }
}

// Pieces of `length` pixels along a run from `start`: whole pieces while more than one piece
// remains, then one that ends flush with the run's end.
template <typename Print>
void PieceRun(int32_t start, int32_t length, Print print) {
  int32_t at = start;
  // A length of two and a half pieces prints at 0, 1 and 1.5 pieces: the last overlaps its
  // neighbour by half a piece.
  while (start + length - at > kPopupPiece) {
    print(at);
    at += kPopupPiece;
  }
  print(start + length - kPopupPiece);
}

void TilePanel(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t tile) {
  const uint8_t* frame = GetSpriteFrame(tile);
  if (!frame) return;
  const FrameHeader f = ReadFrameHeader(frame);
  const int32_t left = x + margin, top = y + margin;
  const int32_t right = x + w - margin, bottom = y + h - margin;
  if (f.w <= 0 || f.h <= 0 || right <= left || bottom <= top) return;
  SetClipWindow(left, top, right - left, bottom - top, 0);
  // The grid is stepped back from the centre until it reaches or passes the inset edge. With x =
  // 0, w = 100, margin 10 and tiles 30 wide, startX goes 50, 20, -10 and the columns are -10, 20,
  // 50 and 80; the clip window cuts the overhang.
  int32_t startX = x + w / 2, startY = y + h / 2;
  while (startX > left) startX -= f.w;
  while (startY > top) startY -= f.h;
  for (int32_t ty = startY; ty < bottom; ty += f.h)
    for (int32_t tx = startX; tx < right; tx += f.w) PrintSprite(tile, tx, ty);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

}  // namespace

void FillRow16(uint16_t* address, uint16_t pixel, int32_t count) {
  if (count > 0) std::fill(address, address + count, pixel);
}

void DrawBoxOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
  uint16_t pixel;
  if (w <= 0 || h <= 0 || !ColourPixel(colour, pixel)) return;
  for (int32_t row : {y, y + 1, y + h - 2, y + h - 1}) Row(x, row, w, pixel);
  for (int32_t col : {x, x + 1, x + w - 2, x + w - 1}) Column(col, y + 1, h - 1, pixel);
}

void DrawBoxThin(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
  uint16_t pixel;
  if (w <= 0 || h <= 0 || !ColourPixel(colour, pixel)) return;
  Row(x, y, w, pixel);
  Row(x, y + h - 1, w, pixel);
  Column(x, y + 1, h - 1, pixel);
  Column(x + w - 1, y + 1, h - 1, pixel);
}

void DrawFramedBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
  AddUpdateRegn(x, y, w, h);
  DrawBoxThin(x, y, w, h, kFramedBoxThin);
  DrawBoxOutline(x + 1, y + 1, w - 2, h - 2, kFramedBoxOutline);
  FillPixelRegn(x + 3, y + 3, w - 6, h - 6, colour);
}

void DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t fillColour,
                  int32_t tileSprite) {
  AddUpdateRegn(x, y, w, h);
  if (tileSprite != 0) {
    TilePanel(x, y, w, h, margin, tileSprite);
    return;
  }
  FillPixelRegn(x, y, w, h, fillColour);
  auto piece = [](int32_t n, int32_t px, int32_t py) { PrintSprite(kPopupFrameFirst + n, px, py); };
  const int32_t right = x + w - kPopupCornerWidth, bottom = y + h - kPopupCornerHeight;
  piece(kFrameTopLeft, x, y);
  piece(kFrameTopRight, right, y);
  piece(kFrameBottomLeft, x, bottom);
  piece(kFrameBottomRight, right, bottom);
  PieceRun(x + kPopupCornerWidth, w - 2 * kPopupCornerWidth, [&](int32_t px) {
    piece(kFrameTop, px, y);
    piece(kFrameBottom, px, bottom);
    piece(kFrameDivider, px, y + h - kPanelDividerRise);
  });
  PieceRun(y + kPopupCornerHeight, h - 2 * kPopupCornerHeight, [&](int32_t py) {
    piece(kFrameLeft, x, py);
    piece(kFrameRight, right, py);
  });
}

void DrawBevelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) {
  if (w == 0 || h == 0) return;
  if (colour != kBevelOnly) CopyMapToWork(x, y, w, h);
  BevelRings(x, y, w, h);
  // A negative colour other than kBevelOnly stops here, with the map restored and the rings drawn
  // over it.
  if (colour < 0) return;
  DrawBoxThin(x + 2, y + 2, w - 4, h - 4, 0);
  FillPixelRegn(x + 3, y + 3, w - 6, h - 6, colour);
}

void DrawShadedBevelBox(int32_t x, int32_t y, int32_t w, int32_t h) {
  BevelRings(x, y, w, h);
  if (w - 4 <= 0 || h - 4 <= 0) return;
  DrawBoxThin(x + 2, y + 2, w - 4, h - 4, 0);
  DarkenRect(x + 2, y + 2, w - 4, h - 4);
}

