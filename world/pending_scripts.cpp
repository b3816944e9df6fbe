// Placeholders for the script interpreter and tasks: blows do nothing and the alternative
// building view is off.
#include "world/pending_scripts.h"

#include "platform/map_view.h"

void HitDestOppn(OPPN*) {}
int32_t AltBuildingView = 0;
