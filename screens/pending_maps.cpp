// Placeholder for the map loader: a radar that keeps no scale.
#include "screens/radar.h"

void SetRadarScale(int32_t) {}
