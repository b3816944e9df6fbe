// Placeholders for the script interpreter and tasks: blows do nothing, speeds stay as they are,
// and the alternative building view is off.
#include "world/fighting.h"

#include "world/map_view.h"

void HitDestOppn(OPPN*) {}
void SetNormalSpeed(OPPN*) {}
int32_t AltBuildingView = 0;
