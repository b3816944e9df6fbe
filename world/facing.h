// The facing from one map point to another.
#pragma once

#include <cstdint>

// Facing 0..3 from (x0, y0) towards (x1, y1); the y axis wins ties, equal points give 3. The
// Manhattan distance when asked.
int32_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* distance);
