// The map marker that points the player at a house.
#pragma once

#include <cstdint>

// Sets the map marker at tile (x, y) with `kind`.
void SetMapMarker(int32_t x, int32_t y, int32_t kind);
