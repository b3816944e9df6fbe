// Placeholder declarations for the map loader, until the game screens are built: the selections
// the loader clears and the radar's scale.
#pragma once

#include <cstdint>

#include "screens/frame_display.h"
#include "screens/screen_state.h"

// Recomputes the radar's scale factors from the map size and the view origin.
void SetRadarScale(int32_t zoom);
