// Placeholders for the house building, until it lands: a new house is a site record after the
// list's head, booked in its owner's, its block's and the game's counts and on its block's ring,
// priced at its type's site value; finishing makes it stand complete; fences, ground tiles and
// upgrades report their call and change nothing.
#include "city/house_build.h"

#include "behaviour/observer.h"
#include "city/house_ownership.h"
#include "platform/balance.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/team_data.h"

HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner) {
  NotePending("NewHouse", nullptr);
  HOUSE* house = AllocHouse();
  LinkAfter(pHouseList, house);
  BufferID = BufferID >= 32767 ? 1 : BufferID + 1;
  house->id = BufferID;
  const HouseType& row = HOUSES[static_cast<size_t>(plot->type)];
  house->type = plot->type;
  house->owner = owner;
  house->state = 0;
  house->flags = row.flags;
  house->flags2 = row.flags2;
  house->tenantType = row.defaultTenant;
  house->fence = fence >= 0 ? fence : row.defaultFence;
  house->plotX = plot->x;
  house->plotY = plot->y;
  house->plotW1 = plot->plotW1;
  house->plotD1 = plot->plotD1;
  house->x = plot->x - plot->marginX;
  house->y = plot->y - plot->marginY;
  house->facing = plot->facing;
  AssignHouseToHBlk(house);
  TeamData[owner].houseArea += (house->plotW1 + 1) * (house->plotD1 + 1);
  return house;
}

void AssignHouseToHBlk(HOUSE* house) {
  TeamRecord& t = TeamData[house->owner];
  ++t.housesByType[house->type];
  ++t.sites;
  ++GameData.typeCount[house->type];
  house->hblk = FindHBlk(house->x, house->y);
  if (house->hblk < 0) house->hblk = 0;
  if (!HBlkList || house->hblk >= NumHBlks) return;
  HBlk& block = HBlkList[house->hblk];
  ++block.housesPerTeam[house->owner];
  if (house->type >= kHouseHospital && house->type <= kHousePrison)
    ++block.publicCounts[house->type - kHouseHospital];
  HOUSE* first = block.houses.get();
  if (!first) {
    house->nextInBlock.set(house);
    house->prevInBlock.set(house);
    block.houses.set(house);
    block.flags |= 1;
    return;
  }
  HOUSE* last = first->prevInBlock.get();
  house->nextInBlock.set(first);
  house->prevInBlock.set(last);
  last->nextInBlock.set(house);
  first->prevInBlock.set(house);
}

int32_t HouseCostOnSite(const HousePlot* plot, int32_t) {
  NotePending("HouseCostOnSite", nullptr);
  return HOUSES[static_cast<size_t>(plot->type)].siteValue;
}

void UpdateHouseBlocks(HOUSE* house, int32_t fence) {
  NotePending("UpdateHouseBlocks", nullptr);
  house->fence = fence;
}

void FinishHouse(HOUSE* house) {
  house->state = kHouseComplete;
  house->flags |= kHouseStanding;
  house->flags2 |= 0x2;
  if (HBlkList && house->hblk >= 0 && house->hblk < NumHBlks)
    ++HBlkList[house->hblk].completePerTeam[house->owner];
  AddHouseToTeam(house);
}

void StampHouseTiles(HOUSE* house) { house->tilesLaid = -1; }

void UpgradeHouse(HOUSE*, int32_t) { NotePending("UpgradeHouse", nullptr); }
