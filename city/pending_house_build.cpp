// Placeholders for the house records' placement and construction, until they land: a site is a
// record on the house list and its block's ring, booked in the counts; finishing makes it stand
// complete; no fence or ground is laid.
#include "city/house_build.h"
#include "city/house_ownership.h"
#include "platform/balance.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/team_data.h"

HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner) {
  HOUSE* h = AllocHouse();
  HOUSE* tail = pHouseList;
  while (tail->next) tail = tail->next.get();
  LinkAfter(tail->prev.get(), h);
  const HouseType& row = HOUSES[static_cast<size_t>(plot->type)];
  h->id = ++BufferID;
  h->type = plot->type;
  h->owner = owner;
  h->flags = row.flags;
  h->flags2 = row.flags2;
  h->plotX = plot->x;
  h->plotY = plot->y;
  h->plotW1 = plot->plotW1;
  h->plotD1 = plot->plotD1;
  h->x = plot->x - plot->marginX;
  h->y = plot->y - plot->marginY;
  h->facing = plot->facing;
  h->fence = fence < 0 ? row.defaultFence : fence;
  h->hblk = FindHBlk(plot->x, plot->y);
  h->tenantType = row.defaultTenant;
  AssignHouseToHBlk(h);
  return h;
}

void AssignHouseToHBlk(HOUSE* h) {
  TeamRecord& t = TeamData[h->owner];
  ++t.housesByType[h->type];
  ++t.sites;
  t.houseArea += (h->plotW1 + 1) * (h->plotD1 + 1);
  ++GameData.typeCount[h->type];
  if (h->hblk < 0) return;
  HBlk& b = HBlkList[h->hblk];
  ++b.housesPerTeam[h->owner];
  b.flags |= 1;
  HOUSE* first = b.houses.get();
  if (!first) {
    h->nextInBlock.set(h);
    h->prevInBlock.set(h);
  } else {
    HOUSE* last = first->prevInBlock.get();
    h->nextInBlock.set(first);
    h->prevInBlock.set(last);
    last->nextInBlock.set(h);
    first->prevInBlock.set(h);
  }
  b.houses.set(h);
}

void UpdateHouseBlocks(HOUSE*, int32_t) {}

void FinishHouse(HOUSE* h) {
  h->state = kHouseComplete;
  h->flags |= kHouseStanding;
  h->flags2 |= 0x2;
  if (h->hblk >= 0) ++HBlkList[h->hblk].completePerTeam[h->owner];
  AddHouseToTeam(h);
}

void StampHouseTiles(HOUSE* h) { h->tilesLaid = -1; }
