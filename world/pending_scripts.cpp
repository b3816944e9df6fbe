// Placeholders for the script interpreter and tasks: blows do nothing and the alternative
// building view is off.
#include "world/fighting.h"

#include "world/map_view.h"

void HitDestOppn(OPPN*) {}
int32_t AltBuildingView = 0;
