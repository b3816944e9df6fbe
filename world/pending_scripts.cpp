// Placeholder for the alternative building view: off.
#include "world/map_view.h"

int32_t AltBuildingView = 0;
