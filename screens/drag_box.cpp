// The drag box and the pointer confinement that a drag uses.
#include <algorithm>

#include "game/step_clock.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"

// 0 is no drag, 1 a drag in the map view, 2 a drag in the panel list.
int32_t DragMode = 0;
// The anchor is in the coordinates of Mouse->overX and overY; adding DragOrigin turns them into
// screen pixels.
int32_t DragAnchor[2] = {};
int32_t DragOrigin[2] = {};

namespace {

constexpr int32_t kDashLength = 8;
constexpr int32_t kPanelListX = 64;

uint16_t dashes[kDashLength];
bool dashesMade = false;

// The four one-pixel edges of a box: top, bottom, left, right.
template <typename F>
void ForEachEdge(const int32_t* r, F f) {
  f(r[0], r[1], r[2], 1);
  f(r[0], r[1] + r[3] - 1, r[2], 1);
  f(r[0], r[1], 1, r[3]);
  f(r[0] + r[2] - 1, r[1], 1, r[3]);
}

void Put(int32_t x, int32_t y, int32_t k) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  // The pattern is eight pixels long and shifts as SyncCount changes, so the dashes travel round
  // the box. With SyncCount 10 and k 3 the index is 13 % 8 = 5.
  WorkBuffer[static_cast<ptrdiff_t>(y) * kScreenWidth + x] =
      dashes[static_cast<uint32_t>(SyncCount + k) % kDashLength];
}

void StartDrag(int32_t mode, int32_t originX, int32_t originY, int32_t minSize) {
  DragMode = mode;
  DragOrigin[0] = originX;
  DragOrigin[1] = originY;
  DragMinSize = minSize;
  if (!Mouse) return;
  DragAnchor[0] = Mouse->overX;
  DragAnchor[1] = Mouse->overY;
  Mouse->edgeFlags = 0;
}

}  // namespace

void DrawDragBox() {
  if (!dashesMade && PaletteTables) {
    for (int32_t i = 0; i < kDashLength; ++i) dashes[i] = PaletteTable(0)[i < 4 ? 0 : 1];
    dashesMade = true;
  }
  // The previous box's edges are sent for update before the DragMode test, so a box also
  // disappears after the drag has ended.
  if (DragBoxShown) {
    ForEachEdge(DragBoxRect, [](int32_t x, int32_t y, int32_t w, int32_t h) { AddUpdateRegn(x, y, w, h); });
    DragBoxShown = 0;
  }
  if (DragMode == 0 || !Mouse || !WorkBuffer) return;
  const int32_t left = std::min(DragAnchor[0], Mouse->overX), right = std::max(DragAnchor[0], Mouse->overX);
  const int32_t top = std::min(DragAnchor[1], Mouse->overY), bottom = std::max(DragAnchor[1], Mouse->overY);
  // Both end pixels count: an anchor at 10 and a pointer at 14 give a width of 5.
  const int32_t w = right - left + 1, h = bottom - top + 1;
  // One side of full length is enough. With DragMinSize 4, a 4 by 1 box is drawn and a 3 by 3 box
  // is not.
  if (!((w >= DragMinSize && h >= 1) || (w >= 1 && h >= DragMinSize))) return;
  const int32_t x = left + DragOrigin[0], y = top + DragOrigin[1];
  // Clockwise from the top-left corner, each pixel once.
  int32_t k = 0;
  for (int32_t i = 0; i < w; ++i) Put(x + i, y, k++);
  for (int32_t j = 1; j < h; ++j) Put(x + w - 1, y + j, k++);
  // In a box one pixel high the bottom edge is the top edge again, and in one pixel wide the left
  // is the right. These tests keep such pixels from being drawn twice.
  if (h > 1)
    for (int32_t i = w - 2; i >= 0; --i) Put(x + i, y + h - 1, k++);
  if (w > 1)
    for (int32_t j = h - 2; j >= 1; --j) Put(x, y + j, k++);
  DragBoxRect[0] = x;
  DragBoxRect[1] = y;
  DragBoxRect[2] = w;
  DragBoxRect[3] = h;
  ForEachEdge(DragBoxRect, [](int32_t ex, int32_t ey, int32_t ew, int32_t eh) {
    AddRestoreRegn(ex, ey, ew, eh);
    AddUpdateRegn(ex, ey, ew, eh);
  });
  DragBoxShown = 1;
}

void ConfineMouseToView(int32_t minSize) {
  const ViewRectangle& v = ViewRect;
  StartDrag(1, v.x + 1, v.y, minSize);
  if (Mouse) SetMouseWindow(Mouse, v.x + 1, v.y + 1, v.x + v.width - 2, v.y + v.height - 1);
}

void ConfineMouseToPanel2(int32_t minSize) {
  const ViewRectangle& p = PanelRect;
  StartDrag(2, p.x + kPanelListX, p.y, minSize);
  // The panel's right part ends at the screen's edge.
  if (Mouse)
    SetMouseWindow(Mouse, p.x + kPanelListX, p.y + 1, std::min(p.x + kPanelListX + p.width - 1, kScreenWidth - 1),
                   p.y + p.height - 1);
}

void FreeMouse() {
  // A box still on the screen is left to the next DrawDragBox call.
  DragMode = 0;
  if (Mouse) SetMouseWindow(Mouse, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
}
