// Placeholder declaration for the map loader, until the game screens are built: the radar's scale.
#pragma once

#include <cstdint>

// Recomputes the radar's scale factors from the map size and the view origin.
void SetRadarScale(int32_t zoom);
