// The facing from one map point to another.
#pragma once

#include <cstdint>

// The step of a facing 0..5 in tiles (4 and 5 stand still).
inline constexpr int32_t kFacingDx[6] = {1, 0, -1, 0, 0, 0};
inline constexpr int32_t kFacingDy[6] = {0, 1, 0, -1, 0, 0};

// Facing 0..3 from (x0, y0) towards (x1, y1); the y axis wins ties, equal points give 3. The
// Manhattan distance when asked.
int32_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* distance);
