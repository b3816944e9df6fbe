// Screen buffers and their rectangle lists: what the game step uses.
#pragma once

#include <cstdint>

struct ScreenRect {
  int32_t x, y, width, height;
};

// The game view's rectangle; width 0 while no map view is shown.
extern ScreenRect ViewRect;

// Copies the rectangles under the last frame's objects from the map buffer to the work buffer.
void RestoreRegns();
