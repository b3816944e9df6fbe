// Scrolling the map view: the edge strips, a drag that reaches the view's edge, the smooth scroll
// left by a centring, and the arrow keys' steps, all within the map's bounds.
#include "game/screen_requests.h"
#include "platform/mouse.h"
#include "screens/buttons.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "world/maps.h"

namespace {

constexpr int32_t kFirstEdge = 513;
constexpr int32_t kLastEdge = 520;
constexpr int32_t kMinCentre = 4;

// Edge flags (1 left, 2 right, 4 top, 8 bottom) to a direction, 0 none.
constexpr int32_t kScrollDirTable[16] = {0, 520, 516, 0, 514, 513, 515, 0, 518, 519, 517, 0, 0, 0, 0, 0};

// The origin moves of each direction: x, y.
constexpr int32_t kDirMoves[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

int32_t CentreX() { return Xorigin + ViewRect.width / 64 + ViewRect.height / 32; }
int32_t CentreY() { return Yorigin - ViewRect.width / 64 + ViewRect.height / 32; }

// While a drag runs the anchor must be able to follow a move; then it moves with the map.
bool AnchorFollows(int32_t ax, int32_t ay, int32_t dx, int32_t dy) {
  if (DragMode != 1) return true;
  const int32_t w = ViewRect.width, h = ViewRect.height;
  const int32_t* a = DragAnchor;
  if (ax < 0 && !(a[0] <= w - 16 && a[1] <= h - 8)) return false;
  if (ax > 0 && !(a[0] >= 16 && a[1] >= 8)) return false;
  if (ay < 0 && !(a[0] >= 16 && a[1] <= h - 8)) return false;
  if (ay > 0 && !(a[0] <= w - 16 && a[1] >= 8)) return false;
  DragAnchor[0] += dx;
  DragAnchor[1] += dy;
  return true;
}

void StepOnce(int32_t dx, int32_t dy) {
  if (dx < 0 && CentreX() - 1 >= kMinCentre && AnchorFollows(-1, 0, 16, 8)) --Xorigin;
  if (dx > 0 && CentreX() + 1 <= MapWidth && AnchorFollows(1, 0, -16, -8)) ++Xorigin;
  if (dy < 0 && CentreY() - 1 >= kMinCentre && AnchorFollows(0, -1, -16, 8)) --Yorigin;
  if (dy > 0 && CentreY() + 1 <= MapHeight && AnchorFollows(0, 1, 16, -8)) ++Yorigin;
}

int32_t Toward(int32_t& pending) {
  if (pending > 0) return --pending, 1;
  if (pending < 0) return ++pending, -1;
  return 0;
}

}  // namespace

void ScrollStep(int32_t direction) {
  if (direction >= kFirstEdge && direction <= kLastEdge) {
    const int32_t* move = kDirMoves[direction - kFirstEdge];
    for (int32_t i = 0; i < ScrollSpeed; ++i) StepOnce(move[0], move[1]);
  }
  MapDirty = 1;
}

void ScrollMap(int32_t id) {
  // Only a scroll changed the view when nothing asked for it to be rendered before.
  const bool onlyScrolled = MapDirty == 0;
  if (id >= kFirstEdge && id <= kLastEdge && (LeftDown || fAutoScroll)) {
    ScrollDeltaX = ScrollDeltaY = 0;
    ScrollStep(id);
  } else {
    int32_t direction = 0;
    if (DragMode == 1 && Mouse) {
      int32_t edges = Mouse->edgeFlags;
      if (DragAnchor[0] < 32) edges &= ~2;
      if (DragAnchor[1] < 16) edges &= ~8;
      if (DragAnchor[0] >= ViewRect.width - 32) edges &= ~1;
      if (DragAnchor[1] >= ViewRect.height - 16) edges &= ~4;
      direction = kScrollDirTable[edges & 15];
      Mouse->edgeFlags = 0;
    }
    if ((ScrollDeltaX || ScrollDeltaY) && !ModeChangeRequest) {
      for (int32_t i = 0; i < ScrollSpeed; ++i) {
        Xorigin += Toward(ScrollDeltaX);
        Yorigin += Toward(ScrollDeltaY);
      }
      MapDirty = 1;
    }
    if (direction) ScrollStep(direction);
  }
  if (MapDirty) {
    if (onlyScrolled)
      ScrollScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
    else
      DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
    MapDirty = 0;
  }
}
