// The scroll of the map view: the buffers' pixels and depths move with the origin, and only the
// parts a whole rendering would draw differently are rendered afresh.
//
// Every depth a rendering writes is counted from the view's top row, so a view moved down by sy
// rows has every depth raised by sy / 2, but for the depths held at a limit (a print deeper than
// the depth cap, a column priority held at 0). A picture whose depths are held, or that is
// among the overlay cells of one view and not the other, is rendered afresh where it lies, as
// are the strips the move uncovered. The ground of cells off the map takes the tint of the cell
// drawn before it, which depends on the view, so a view that shows such a cell is rendered
// whole.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <emmintrin.h>

#include "platform/clip_window.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/map_view_internal.h"
#include "world/maps.h"

using namespace map_view;

namespace {

// A part of the map buffer, right and bottom exclusive.
struct Box {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  void Join(const Box& b) {
    if (b.Empty()) return;
    if (Empty()) {
      *this = b;
      return;
    }
    left = std::min(left, b.left);
    top = std::min(top, b.top);
    right = std::max(right, b.right);
    bottom = std::max(bottom, b.bottom);
  }
  Box Within(const Box& b) const {
    return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right),
            std::min(bottom, b.bottom)};
  }
};

bool GroundOnMap(int32_t ox, int32_t oy, int32_t w, int32_t h) {
  bool all = true;
  ForGroundCells(ox, oy, w, h, [&all](int32_t tx, int32_t ty, int32_t, int32_t) {
    all = all && OnMap(tx, ty);
  });
  return all;
}

// Whether the buffers hold a view this one can be moved from.
bool CanMove(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy) {
  const RenderedView& r = Rendered;
  if (!r.valid || r.mapBuffer != MapBuffer || r.mapWrites != MapBufferWrites ||
      r.mapScroll != MapScroll || r.x != x || r.y != y || r.w != w || r.h != h ||
      r.altView != AltBuildingView)
    return false;
  if (!ControlAreaMap || !PaletteTables || !MapTiles || !SpfxMap || EstateMarkersShown()) return false;
  if (2 * std::abs(sx) > w || 2 * std::abs(sy) > h) return false;
  return GroundOnMap(r.originX, r.originY, w, h) && GroundOnMap(Xorigin, Yorigin, w, h);
}

// The work-buffer copy of a box of the view, whose top-left corner lies at screen (x, y).
void CopyToWork(const Box& b, int32_t x, int32_t y) {
  CopyMapToWork(x + b.left - kMarginX, y + b.top - kMarginY, b.right - b.left, b.bottom - b.top);
}

// to[i] = from[i] + raise (wrapping), sixteen bytes at a time.
void RaiseBytes(const uint8_t* from, uint8_t* to, size_t n, uint8_t raise) {
  const __m128i add = _mm_set1_epi8(static_cast<char>(raise));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_add_epi8(v, add));
  }
  for (; i < n; ++i) to[i] = static_cast<uint8_t>(from[i] + raise);
}

// Moves the view's pixels and depths by (sx, sy), the depths raised by sy / 2; each moved row
// goes on into the work buffer while it is at hand (the view's top-left corner at screen (x, y)).
void MoveBuffers(const Box& view, int32_t sx, int32_t sy, int32_t x, int32_t y) {
  const Box to = Box{view.left + sx, view.top + sy, view.right + sx, view.bottom + sy}.Within(view);
  if (to.Empty()) return;
  const size_t n = static_cast<size_t>(to.right - to.left);
  const uint8_t raise = static_cast<uint8_t>(sy / 2);
  auto moveRow = [&](int32_t row) {
    const ptrdiff_t dst = static_cast<ptrdiff_t>(row) * kMapBufferWidth + to.left;
    const ptrdiff_t src = dst - static_cast<ptrdiff_t>(sy) * kMapBufferWidth - sx;
    std::memmove(MapBuffer + dst, MapBuffer + src, n * 2);
    CopyToWork(Box{view.left, row, view.right, row + 1}, x, y);
    uint8_t* depth = PriorityMap + dst;
    if (sy == 0) {
      std::memmove(depth, PriorityMap + src, n);
      return;
    }
    // Another row: the bytes do not overlap.
    RaiseBytes(PriorityMap + src, depth, n, raise);
  };
  if (sy > 0)
    for (int32_t row = to.bottom - 1; row >= to.top; --row) moveRow(row);
  else
    for (int32_t row = to.top; row < to.bottom; ++row) moveRow(row);
}

// The pictures that cannot simply move, joined into one box above the view's middle row and one
// below it (map-buffer coordinates, inside the view).
void PicturesToRender(const Box& view, int32_t w, int32_t h, int32_t sx, int32_t sy, Box out[2]) {
  const int32_t oldX = Rendered.originX, oldY = Rendered.originY;
  const int32_t middle = (view.top + view.bottom) / 2;
  auto add = [&](const SpriteExtent& e) {
    const Box b = Box{e.left, e.top, e.right, e.bottom}.Within(view);
    if (!b.Empty()) out[b.top + b.bottom < 2 * middle ? 0 : 1].Join(b);
  };
  // Measures the picture of cell (tx, ty) at (px, py) of the new view, also at the depth it had
  // in the old one.
  auto measure = [&](int32_t tx, int32_t ty, int32_t px, int32_t py, bool inBoth) {
    const uint16_t v = SpfxMap[ty * MapWidth + tx];
    int32_t sprite;
    if (v == 0 || v >= kOverlayCode || !OverlaySprite(v, &sprite)) return;
    SpriteExtent now, before;
    const bool drawsNow = MeasureSprite(sprite, px, py, py - 6, &now);
    const bool drewBefore = MeasureSprite(sprite, px, py, py - 6 - sy, &before);
    SpriteRemap = 1;
    SpriteIdOffset = 0;
    if (drawsNow != drewBefore || (drawsNow && (!inBoth || now.depthCapped || before.depthCapped)))
      add(drawsNow ? now : before);
  };
  ForOverlayCells(Xorigin, Yorigin, w, h, [&](int32_t tx, int32_t ty, int32_t px, int32_t py) {
    measure(tx, ty, px, py, InOverlayCells(tx, ty, oldX, oldY, w, h));
  });
  ForOverlayCells(oldX, oldY, w, h, [&](int32_t tx, int32_t ty, int32_t px, int32_t py) {
    if (!InOverlayCells(tx, ty, Xorigin, Yorigin, w, h)) measure(tx, ty, px + sx, py + sy, false);
  });
}

// Renders one box of the view afresh, as a whole rendering draws it.
void RenderBox(const Box& b, int32_t w, int32_t h) {
  if (b.Empty()) return;
  for (int32_t row = b.top; row < b.bottom; ++row)
    std::memset(PriorityMap + static_cast<ptrdiff_t>(row) * kMapBufferWidth + b.left,
                2 * ((row - kMarginY) / 4), static_cast<size_t>(b.right - b.left));
  const ClipRect limit{b.left, b.right, b.top, b.bottom};
  DrawGround(w, h, &limit);
  SetClipWindow(b.left, b.top, b.right - b.left, b.bottom - b.top, 1);
  WritePriority = 1;
  DrawOverlay(w, h);
}

}  // namespace

void ScrollScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!MapBuffer || !PriorityMap || !WorkBuffer) return;
  const int32_t w = std::clamp(width, 0, kMaxViewWidth);
  const int32_t h = std::clamp(height, 0, kMaxViewHeight);
  // How far the picture moves: a tile lies 16 (dx - dy) right and 8 (dx + dy) below the origin.
  const int32_t ddx = Rendered.originX - Xorigin, ddy = Rendered.originY - Yorigin;
  const int64_t sx64 = 16 * (int64_t{ddx} - ddy), sy64 = 8 * (int64_t{ddx} + ddy);
  if (std::abs(sx64) > w || std::abs(sy64) > h ||
      !CanMove(x, y, w, h, static_cast<int32_t>(sx64), static_cast<int32_t>(sy64))) {
    DrawScreen(x, y, width, height);
    return;
  }
  const int32_t sx = static_cast<int32_t>(sx64), sy = static_cast<int32_t>(sy64);
  CheckNotLoading("Interrupts for Mouse during DrawScreen()");
  SetScreenOrigin();

  const Box view{kMarginX, kMarginY, kMarginX + w, kMarginY + h};
  Box boxes[4];
  if (sx != 0 || sy != 0) {
    MoveBuffers(view, sx, sy, x, y);
    // The strips the move uncovered, and the pictures that cannot move.
    boxes[0] = sy > 0 ? Box{view.left, view.top, view.right, view.top + sy}
                      : Box{view.left, view.bottom + sy, view.right, view.bottom};
    boxes[1] = sx > 0 ? Box{view.left, view.top, view.left + sx, view.bottom}
                      : Box{view.right + sx, view.top, view.right, view.bottom};
    PicturesToRender(view, w, h, sx, sy, boxes + 2);
  }
  for (const Box& b : boxes) RenderBox(b, w, h);
  if (sx == 0 && sy == 0) {
    CopyMapToWork(x, y, w, h);
  } else {
    // The moved rows are in the work buffer already; what was rendered afresh follows them.
    for (const Box& b : boxes)
      if (!b.Empty()) CopyToWork(b, x, y);
  }
  FinishRendering(x, y, w, h);
}
