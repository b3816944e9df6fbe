// Placeholders for the estates, the owners of houses and the radar's events, until they land:
// each reports its call; a change of owner and an estate's owner are only booked in the record.
#include "city/estates.h"
#include "city/house_ownership.h"

#include "behaviour/observer.h"
#include "world/house_blocks.h"
#include "world/houses.h"

void ChangeHouseOwner(HOUSE* house, int32_t team) {
  NotePending("ChangeHouseOwner", nullptr);
  house->owner = team;
}

void AddHouseToTeam(HOUSE*) { NotePending("AddHouseToTeam", nullptr); }
void AddRadarEvent(int32_t, int32_t, int32_t, int32_t) { NotePending("AddRadarEvent", nullptr); }

void ClaimEstate(int32_t, int32_t) { NotePending("ClaimEstate", nullptr); }

void SetEstateOwner(int32_t block, int32_t team) {
  NotePending("SetEstateOwner", nullptr);
  HBlkList[block].owner = team;
}
