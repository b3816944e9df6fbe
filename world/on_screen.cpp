/*
 * Projects tiles to screen pixels and compares them with a view box built from Xorigin, Yorigin
 * and ViewRect. The three Check functions set MapDirty on a hit and leave it alone on a miss, so
 * one hit among several calls is kept. IsNearView works apart, in map units around ScreenOriginX
 * and ScreenOriginY.
 */
#include "world/on_screen.h"

#include <cstdlib>

#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"

namespace {

constexpr int32_t kNearView = 250;

// Screen pixels in 64 bits: tile numbers from damaged records must not overflow.
struct Box {
  int64_t left, top, right, bottom;
};

Box ViewBox(int32_t extraRight, int32_t extraDown) {
  const int64_t left = (int64_t{Xorigin} - Yorigin) * 16;
  const int64_t top = (int64_t{Xorigin} + Yorigin) * 8;
  return {left, top, left + ViewRect.width + extraRight, top + ViewRect.height + extraDown};
}

}  // namespace

void CheckHouseOnScreen(const HOUSE* house) {
  if (!house) return;
  const int64_t x0 = int64_t{house->plotX} - house->plotW1;
  const int64_t y0 = int64_t{house->plotY} - house->plotD1;
  const int64_t x1 = house->plotX, y1 = house->plotY;
  // plotX and plotY are the plot's last tile, so the right and bottom edges add one: plotX 10,
  // plotY 8, plotW1 2, plotD1 1 give left 0, top 120, right 64, bottom 160.
  const Box plot{(x0 - y1) * 16, (x0 + y0) * 8, (x1 + 1 - y0) * 16, (x1 + 1 + y1 + 1) * 8};
  const Box view = ViewBox(0, 16);
  if (plot.left > view.right || plot.right < view.left || plot.top > view.bottom ||
      plot.bottom < view.top)
    return;
  MapDirty = 1;
}

void CheckTileOnScreen(int32_t x, int32_t y) {
  const int64_t sx = (int64_t{x} - y) * 16, sy = (int64_t{x} + y) * 8;
  const Box view = ViewBox(64, 64);
  if (sx >= view.left && sx <= view.right && sy >= view.top && sy <= view.bottom) MapDirty = 1;
}

void CheckRectOnScreen(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Needs x0 <= x1 and y0 <= y1: the left edge pairs x0 with y1, the right edge x1 with y0.
  const Box box{(int64_t{x0} - y1) * 16, (int64_t{x0} + y0) * 8, (int64_t{x1} - y0) * 16,
                (int64_t{x1} + y1) * 8};
  const Box view = ViewBox(64, 64);
  if (box.left >= view.right || box.right < view.left || box.top >= view.bottom ||
      box.bottom < view.top)
    return;
  MapDirty = 1;
}

int32_t IsNearView(int32_t x, int32_t y) {
  if (GameWindowMode != 0) return 0;
  int32_t sx = x - y;
  int32_t sy = (x + y) >> 1;
  int32_t cx = ScreenOriginX + ViewRect.width / 2;
  int32_t cy = ScreenOriginY + ViewRect.height / 2;
  // Strict on both axes: 249 away is near, 250 is not.
  return std::abs(cx - sx) < kNearView && std::abs(cy - sy) < kNearView ? 1 : 0;
}
