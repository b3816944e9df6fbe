// Placeholders for the house building, until it lands: a new house is a bare site record on the
// house list, in its block but on no ring, priced at its type's site value; fences and upgrades
// report their call and change nothing.
#include "city/house_build.h"

#include "behaviour/observer.h"
#include "platform/balance.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"

HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner) {
  NotePending("NewHouse", nullptr);
  HOUSE* house = AllocHouse();
  LinkAfter(pHouseList, house);
  BufferID = BufferID >= 32767 ? 1 : BufferID + 1;
  house->id = BufferID;
  house->type = plot->type;
  house->owner = owner;
  house->state = 0;
  house->fence = fence >= 0 ? fence : HOUSES[static_cast<size_t>(plot->type)].defaultFence;
  house->plotX = plot->x;
  house->plotY = plot->y;
  house->plotW1 = plot->plotW1;
  house->plotD1 = plot->plotD1;
  house->x = plot->x - plot->marginX;
  house->y = plot->y - plot->marginY;
  house->facing = plot->facing;
  house->hblk = FindHBlk(plot->x, plot->y);
  return house;
}

int32_t HouseCostOnSite(const HousePlot* plot, int32_t) {
  NotePending("HouseCostOnSite", nullptr);
  return HOUSES[static_cast<size_t>(plot->type)].siteValue;
}

void UpdateHouseBlocks(HOUSE* house, int32_t fence) {
  NotePending("UpdateHouseBlocks", nullptr);
  house->fence = fence;
}

void UpgradeHouse(HOUSE*, int32_t) { NotePending("UpgradeHouse", nullptr); }
