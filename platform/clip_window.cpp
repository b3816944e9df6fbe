/*
 * Sets the printers' draw target and clip window, the target first because its size limits the
 * window.
 */
#include "platform/clip_window.h"

#include <algorithm>

#include "platform/printers.h"
#include "platform/screen_buffers.h"

void SetClipWindow(int32_t x, int32_t y, int32_t width, int32_t height, int32_t toMap) {
  if (toMap) {
    DrawTarget = {1, kMapBufferWidth, kMapBufferHeight, 0, 0};
  } else {
    DrawTarget = {0, kScreenWidth, kScreenHeight, ViewRect.x - 16, ViewRect.y - 8};
  }
  auto clamp = [](int64_t v, int32_t limit) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit));
  };
  ClipWindow.left = clamp(x, DrawTarget.width);
  // The 64-bit sum cannot overflow; x = -10 with width 30 gives left 0 and right 20, one past the
  // last column.
  ClipWindow.right = clamp(int64_t{x} + width, DrawTarget.width);
  ClipWindow.top = clamp(y, DrawTarget.height);
  ClipWindow.bottom = clamp(int64_t{y} + height, DrawTarget.height);
}
