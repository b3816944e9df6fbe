// Placeholders for house ownership and the radar's events, until they are built: each reports its
// call and changes nothing.
#include "behaviour/observer.h"
#include "city/house_ownership.h"

void AddHouseToTeam(HOUSE*) { NotePending("AddHouseToTeam", nullptr); }
void AddRadarEvent(int32_t, int32_t, int32_t, int32_t) { NotePending("AddRadarEvent", nullptr); }
