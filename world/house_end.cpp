// The end of a house record: DESTR_Kill_House, the destructor of a dying house's own object,
// takes the house out of every count, list and ring and frees its slot.
#include "platform/balance.h"
#include "world/local_events.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/team_data.h"


namespace {

constexpr int32_t kFinished2 = 0x2;

// These counts are unsigned bytes, so lowering one at 0 would wrap to 255; it stays at 0.
void Lower(uint8_t& count) {
  if (count > 0) --count;
}

// Joins the two ring neighbours and, if the block's ring started at this house, moves the start on
// to the next one. A house alone in its ring has no next or is its own next, and then the block is
// left empty.
void UnlinkFromBlock(HOUSE* house) {
  if (!HBlkList || house->hblk < 0 || house->hblk >= NumHBlks) return;
  HBlk& block = HBlkList[house->hblk];
  HOUSE* next = house->nextInBlock.get();
  HOUSE* prev = house->prevInBlock.get();
  if (!next || next == house) {
    if (block.houses.get() == house) block.houses = HouseRef{0};
  } else {
    next->prevInBlock.set(prev);
    prev->nextInBlock.set(next);
    if (block.houses.get() == house) block.houses.set(next);
  }
  house->nextInBlock = HouseRef{0};
  house->prevInBlock = HouseRef{0};
}

}  // namespace

// The slot is freed last because each earlier step still reads or writes the record.
void ReleaseHouseRecord(HOUSE* house) {
  const bool finished = (house->flags2 & kFinished2) != 0;
  const int32_t type = house->type;
  const int32_t owner = house->owner;
  const bool knownType = type >= 0 && type < kHouseTypeCount;
  if (TeamData && owner >= 0 && owner < kTeamCount && knownType) {
    TeamRecord& t = TeamData[owner];
    const HouseType& row = HOUSES[static_cast<size_t>(type)];
    Lower(t.housesByType[type]);
    if (finished) {
      Lower(t.completedByType[type]);
      --t.completeHouses;
      if (row.flags & kHouseAbode) --t.abodes;
      if (row.flags & kHouseResidential) --t.residentialHouses;
    } else {
      --t.sites;
    }
    // The plot fields hold size minus 1, so 4 and 3 stand for 5 by 4 tiles and take 20 off the
    // area.
    t.houseArea -= (house->plotW1 + 1) * (house->plotD1 + 1);
    if (HBlkList && house->hblk >= 0 && house->hblk < NumHBlks) {
      --HBlkList[house->hblk].housesPerTeam[owner];
      if (finished) --HBlkList[house->hblk].completePerTeam[owner];
    }
  }
  if (knownType && GameData.typeCount[type] > 0) --GameData.typeCount[type];
  HOUSE* prev = house->prev.get();
  HOUSE* next = house->next.get();
  if (prev) prev->next.set(next);
  if (next) next->prev.set(prev);
  UnlinkFromBlock(house);
  house->id = 0;
  PostHouseEvent(LocalEventKind::kViewPanelEnded, house);
  FreeHouseSlot(house);
}

// Acts only when the parts mask includes DP_LISTS. The object's reference is cleared before the
// slot goes back to the pool, and an id of 0 marks a record already released, whose counts must
// not be lowered twice.
void DESTR_Kill_House(OPPN* rec, int32_t parts) {
  if (!(parts & DP_LISTS)) return;
  HOUSE* house = rec->destSite.get();
  rec->destSite = HouseRef{0};
  if (house && house->id != 0) ReleaseHouseRecord(house);
}
