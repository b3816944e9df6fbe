// Placeholders for the estates and the owners of houses, until they land: each reports its call;
// a change of owner and an estate's owner are only booked in the record. The radar's ring of
// marks is there, which nothing fills yet, and a block's centre is the middle of its rectangle.
#include "city/estates.h"
#include "city/house_ownership.h"

#include "behaviour/observer.h"
#include "world/house_blocks.h"
#include "world/houses.h"

void ChangeHouseOwner(HOUSE* house, int32_t team) {
  NotePending("ChangeHouseOwner", nullptr);
  house->owner = team;
}

void ClaimEstate(int32_t, int32_t) { NotePending("ClaimEstate", nullptr); }

void SetEstateOwner(int32_t block, int32_t team) {
  NotePending("SetEstateOwner", nullptr);
  HBlkList[block].owner = team;
}

RadarEvent RadarEvents[kRadarEventCount] = {};

void EstateCentre(int32_t block, int32_t* x, int32_t* y) {
  if (!HBlkList || block < 0 || block >= NumHBlks) {
    *x = *y = 0;
    return;
  }
  const HBlkRect& r = HBlkList[block].rect;
  *x = (r.x0 + r.x1) / 2;
  *y = (r.y0 + r.y1) / 2;
}
