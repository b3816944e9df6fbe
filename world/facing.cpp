/*
 * The axis with the larger distance decides and its sign picks the way: (0, 0) to (5, -3) gives 0.
 */
#include "world/facing.h"

#include <cstdlib>

int32_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* distance) {
  int32_t dx = x1 - x0;
  int32_t dy = y1 - y0;
  if (distance) *distance = std::abs(dx) + std::abs(dy);
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? 0 : 2;
  return dy > 0 ? 1 : 3;
}
