#include "world/on_screen.h"

#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"

namespace {

struct Box {
  int32_t left, top, right, bottom;
};

Box ViewBox(int32_t extraRight, int32_t extraDown) {
  const int32_t left = (Xorigin - Yorigin) * 16;
  const int32_t top = (Xorigin + Yorigin) * 8;
  return {left, top, left + ViewRect.width + extraRight, top + ViewRect.height + extraDown};
}

}  // namespace

void CheckHouseOnScreen(const HOUSE* house) {
  if (!house) return;
  const int32_t x0 = house->plotX - house->plotW1;
  const int32_t y0 = house->plotY - house->plotD1;
  const Box plot{(x0 - house->plotY) * 16, (x0 + y0) * 8, (house->plotX + 1 - y0) * 16,
                 (house->plotX + 1 + house->plotY + 1) * 8};
  const Box view = ViewBox(0, 16);
  if (plot.left > view.right || plot.right < view.left || plot.top > view.bottom ||
      plot.bottom < view.top)
    return;
  MapDirty = 1;
}

void CheckTileOnScreen(int32_t x, int32_t y) {
  const int32_t sx = (x - y) * 16, sy = (x + y) * 8;
  const Box view = ViewBox(64, 64);
  if (sx >= view.left && sx <= view.right && sy >= view.top && sy <= view.bottom) MapDirty = 1;
}

void CheckRectOnScreen(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const Box box{(x0 - y1) * 16, (x0 + y0) * 8, (x1 - y0) * 16, (x1 + y1) * 8};
  const Box view = ViewBox(64, 64);
  if (box.left >= view.right || box.right < view.left || box.top >= view.bottom ||
      box.bottom < view.top)
    return;
  MapDirty = 1;
}
