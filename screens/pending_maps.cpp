// Placeholder for the map loader: a radar that keeps no scale.
#include "screens/pending_maps.h"

void SetRadarScale(int32_t) {}
