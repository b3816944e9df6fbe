// The radar beside the map view.
#pragma once

#include <cstdint>

// Sets what the radar window shows (0 to 6).
void SetRadarDisplay(int32_t state);

// What the radar window shows now (0 to 6).
extern int32_t RadarDisplay;

// The map loader's call (a placeholder until the radar lands, screens/pending_maps.cpp).
void SetRadarScale(int32_t zoom);
