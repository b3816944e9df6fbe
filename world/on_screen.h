// Whether a thing on the map lies in the map view: each test sets MapDirty when it does. Tiles
// project to (x - y) x 16 across and (x + y) x 8 down, the view box starting at the origin tile.
#pragma once

#include <cstdint>

struct HOUSE;

// The house's plot box against the view (16 pixels taller); touching counts.
void CheckHouseOnScreen(const HOUSE* house);
// The tile's point inside the view widened by 64 pixels to the right and downwards.
void CheckTileOnScreen(int32_t x, int32_t y);
// The box of tiles (x0, y0) .. (x1, y1) against the view widened by 64 pixels the same way.
void CheckRectOnScreen(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// 1 when the map point (x, y) is near the middle of the map view.
int32_t IsNearView(int32_t x, int32_t y);
