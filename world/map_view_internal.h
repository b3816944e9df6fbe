// Inside the map-view renderer: the pieces of a whole rendering that the scroll reuses to render
// parts of the view, and the record of what the buffers hold.
#pragma once

#include <cstdint>

#include "platform/printers.h"
#include "world/maps.h"

namespace map_view {

// The view inside the map buffer and the priority map: a margin of 16 columns and 8 rows.
constexpr int32_t kMarginX = 16;
constexpr int32_t kMarginY = 8;
// The depth the estate markers are drawn at.
constexpr int32_t kMarkerDepth = 2048;

// The ground tinting table of (tx, ty), as the ground is drawn.
void SelectTilePalette(int32_t tx, int32_t ty);
// The ground of a view w x h pixels; `limit` (map-buffer coordinates) keeps the tiles inside it,
// nullptr draws them whole.
void DrawGround(int32_t w, int32_t h, const ClipRect* limit);
// The fixed objects and houses of the view, into the clip window.
void DrawOverlay(int32_t w, int32_t h);
// The sprite id an overlay value prints with; false when it prints nothing. Sets the print state
// the print needs (SpriteRemap, SpriteIdOffset).
bool OverlaySprite(uint16_t v, int32_t* sprite);
// Whether the estate markers are drawn now.
bool EstateMarkersShown();
// The load check made before and after a rendering (fatal during a data-file load).
void CheckNotLoading(const char* message);

// The largest view the buffers hold.
constexpr int32_t kMaxViewWidth = kMapBufferWidth - 2 * kMarginX;
constexpr int32_t kMaxViewHeight = kPriorityMapHeight - 2 * kMarginY;

// The ground cells of a view at origin (ox, oy), w x h pixels, in drawing order: rows 8 pixels
// apart from the origin tile, odd rows shifted 16 pixels right. fn(tx, ty, px, py) gets the cell
// and the tile's anchor in the map buffer.
template <typename Fn>
void ForGroundCells(int32_t ox, int32_t oy, int32_t w, int32_t h, Fn fn) {
  const int32_t rows = 2 * (h / 16) + 1;
  int32_t rowX = ox, rowY = oy;
  for (int32_t r = 0; r < rows; ++r) {
    const bool odd = (r & 1) != 0;
    const int32_t count = w / 32 + (odd ? 0 : 1);
    int32_t tx = rowX, ty = rowY;
    for (int32_t i = 0, px = odd ? 30 : 14; i < count; ++i, ++tx, --ty, px += 32) fn(tx, ty, px, 8 * r);
    if (odd)
      ++rowY;
    else
      ++rowX;
  }
}

// The overlay cells of a view at origin (ox, oy), w x h pixels, in drawing order: rows from 2
// above to 20 below the view and from 2 tiles left to 3 right of it, so that tall pictures
// anchored outside the view still reach into it. fn(tx, ty, px, py) gets the cell and its front
// corner in the map buffer; cells off the map are left out.
inline int32_t OverlayLastRow(int32_t h) { return 2 * (h / 16) + 21; }
inline int32_t OverlayPerRow(int32_t w) { return w / 32 + 6; }
template <typename Fn>
void ForOverlayCells(int32_t ox, int32_t oy, int32_t w, int32_t h, Fn fn) {
  const int32_t lastRow = OverlayLastRow(h), perRow = OverlayPerRow(w);
  int32_t rowX = ox - 3, rowY = oy + 1;
  for (int32_t r = -2; r <= lastRow; ++r) {
    const bool odd = (r & 1) != 0;
    const int32_t py = 8 * (r + 2);
    for (int32_t i = 0, px = odd ? -32 : -48; i < perRow; ++i, px += 32) {
      const int32_t tx = rowX + i, ty = rowY - i;
      if (OnMap(tx, ty)) fn(tx, ty, px, py);
    }
    if (odd)
      ++rowY;
    else
      ++rowX;
  }
}
// Whether cell (tx, ty) is among the overlay cells of the view at origin (ox, oy).
inline bool InOverlayCells(int32_t tx, int32_t ty, int32_t ox, int32_t oy, int32_t w, int32_t h) {
  const int32_t r = tx + ty - ox - oy;
  if (r < -2 || r > OverlayLastRow(h)) return false;
  const int32_t i = tx - (ox - 3 + (r + 3) / 2);
  return i >= 0 && i < OverlayPerRow(w);
}

// What the map buffer and the priority map hold: the view last rendered whole or scrolled to.
struct RenderedView {
  bool valid = false;
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t originX = 0, originY = 0;
  int32_t altView = 0;
  int32_t mapScroll = 0;
  uint32_t mapWrites = 0;
  const uint16_t* mapBuffer = nullptr;
};
extern RenderedView Rendered;
// ScreenOriginX and ScreenOriginY of the current origin.
void SetScreenOrigin();
// The end of a rendering of the view at screen (x, y), w x h, once the view is in the work
// buffer: a full update asked for, the print state put back, the view recorded (with estate
// markers, as one that cannot be moved on from) and the second load check.
void FinishRendering(int32_t x, int32_t y, int32_t w, int32_t h);

}  // namespace map_view
