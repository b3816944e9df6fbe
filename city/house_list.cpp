// The level's houses: those the map places, a headquarters for every team in play, the Police HQ
// and the named families of the story.
#include "city/build_plots.h"
#include "city/estates.h"
#include "city/house_build.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "city/names.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/team_data.h"

// Lays out the houses a level starts with. CreateHouseList empties the pool, then builds in a
// fixed order: the map's own records, a headquarters for each active team still without one, the
// Police HQ, and the families of certain levels. Later steps rely on what earlier ones left in
// TeamData: a headquarters already set is kept, the Police HQ search starts from the Council's
// headquarters, and a story house is skipped if its team has completed one of that type. Most
// places that cannot be filled end the level with a fatal error.
HOUSE* PoliceHQ = nullptr;

namespace {

constexpr int32_t kResidentialTenantLimit = 14;  // map tenant types below it move in
constexpr int32_t kHQMargin = 3;
constexpr int32_t kHQTriesPerBlock = 4;
constexpr int32_t kLevel2Or3Flag2 = 0x400;

int32_t TeamOfSlot(int32_t slot) {
  if (slot < 0 || slot >= kMapSlots) FatalError("Bad team slot in the level's houses", slot);
  const int32_t t = TeamOrder[slot];
  if (t < 0 || t >= kTeamCount) FatalError("Bad team in TeamOrder", t);
  return t;
}

bool Active(int32_t team) { return TEAMS[static_cast<size_t>(team)].Active != 0; }

// A block number from a table: one outside the map's blocks is fatal.
int32_t CheckedBlock(int32_t block, const char* what) {
  // -1 passes, because the tables use it for no block; callers must test for it before indexing
  // HBlkList.
  if (block >= NumHBlks || block < -1) FatalError(what, block);
  return block;
}

HousePlot PlotFor(int32_t type, int32_t marginX, int32_t marginY) {
  const HouseType& row = HOUSES[static_cast<size_t>(type)];
  HousePlot p{};
  p.type = type;
  p.width = row.width;
  p.depth = row.depth;
  p.marginX = marginX;
  p.marginY = marginY;
  return p;
}

// A free block for the headquarters plot: its ring empty, no kerb along the plot's far sides.
bool HQPlaceFree(const HousePlot& p, int32_t x, int32_t y) {
  // The point x, y is the plot's corner with the highest coordinates, so the plot runs from there
  // towards lower x and lower y.
  const int32_t b = FindHBlk(x, y);
  if (b < 0 || HBlkList[b].houses) return false;
  for (int32_t i = 0; i <= p.plotW1; ++i)
    if (!OnMap(x - i, y) || (MapFlags[y * MapWidth + x - i] & kMapBorder)) return false;
  // This column is checked only to three tiles short of the plot's depth, while the row above is
  // checked over its full width.
  for (int32_t j = 0; j <= p.plotD1 - 3; ++j)
    if (!OnMap(x, y - j) || (MapFlags[(y - j) * MapWidth + x] & kMapBorder)) return false;
  return true;
}

// Gives the highest tile inside a random block, one in from the x1 and y1 edges, which is the
// corner from which a plot is measured.
void RandomBlockCorner(int32_t* x, int32_t* y) {
  const HBlk& b = HBlkList[SyncRandom(static_cast<uint32_t>(NumHBlks))];
  *x = b.rect.x1 - 1;
  *y = b.rect.y1 - 1;
}

void BuildPreloadedHouses() {
  for (int32_t i = 0; i < NumPreloadedHouses; ++i) {
    HousePlot& record = PreloadedHouses[i];
    const int32_t team = TeamOfSlot(record.teamSlot);
    // Records of teams not in play are dropped, so one map serves games with fewer teams.
    if (!Active(team)) continue;
    const int32_t block = FindHBlk(record.x, record.y);
    if (block < 0) continue;
    // Only the first house in an unowned block claims it; a later record finds the owner set and
    // leaves the estate alone.
    if (HBlkList[block].owner < 0) {
      PaintEstate(block, team, 0);
      MarkEstateBorder(block);
    }
    HOUSE* house = NewHouse(&record, -1, team);
    FinishHouse(house);
    StampHouseTiles(house);
    if ((house->flags & kHouseResidential) && record.tenant >= 0 &&
        record.tenant < kResidentialTenantLimit)
      AddTenant(house, record.tenant, 1);
    if (house->flags & kHouseHeadquarters) {
      // Setting hq here makes BuildHeadquarters skip its own placing for this team.
      TeamData[team].hq.set(house);
      SetEstateOwner(block, team);
    }
    if (house->type == kHousePolice) PoliceHQ = house;
  }
}

void BuildHeadquarters() {
  for (int32_t slot = 0; slot < kMapSlots; ++slot) {
    const int32_t team = TeamOfSlot(slot);
    if (!Active(team)) continue;
    TeamRecord& t = TeamData[team];
    for (int32_t r = 0; r < kResourceCount; ++r) {
      t.yardBuilt[r] = 0;
      t.capacity[r] = 0;
      t.demand[r] = 0;
      t.stock[r] = CurrentMap->startStock[r];
    }
    if (!t.hq) {
      int32_t block = CheckedBlock(HQBlocks[slot], "Bad headquarters block in the map");
      // If the default is -1 as well, x and y stay 0, which PlaceTeamHQ takes as a request for a
      // random block.
      if (block < 0) block = CheckedBlock(CurrentMap->defaultHQBlock[slot], "Bad default headquarters block");
      int32_t x = 0, y = 0;
      if (block >= 0) {
        x = HBlkList[block].rect.x1 - 1;
        y = HBlkList[block].rect.y1 - 1;
      }
      PlaceTeamHQ(team, x, y);
      // The block is read back from the house, since PlaceTeamHQ moves elsewhere when the wanted
      // corner is not free.
      MarkEstateBorder(t.hq.get()->hblk);
      SetEstateOwner(t.hq.get()->hblk, team);
    }
    t.hqBlock = t.hq.get()->hblk;
  }
}

void NameFamily(HOUSE* house, const char* forename, const char* surname) {
  FindCharName(forename, surname, &house->forename, &house->surname);
}

void BuildStoryFamilies() {
  const int32_t rival = TeamOfSlot(3);
  if (LevelNo >= 10 && LevelNo <= 14) {
    // Failure is tolerated at these levels: without a house there is simply no family.
    if (TeamData[rival].completedByType[kHouseUnder3] == 0)
      if (HOUSE* house = CreateHouse(kHouseUnder3, rival, 1, 2, 2, 0)) {
        AddTenant(house, kTenantCousinA, 1);
        NameFamily(house, "Limp", "Lenny");
      }
    if (HOUSE* hq = TeamData[TeamOfSlot(2)].hq.get()) NameFamily(hq, "Joey", "the Runt");
  } else if (LevelNo >= 15 && LevelNo <= 17) {
    if (TeamData[rival].completedByType[kHouseDiner3] == 0) {
      // Here the house is required. CreateHouse also returns null for an inactive team, so the
      // team in slot 3 must be in play unless it already has this diner.
      HOUSE* house = CreateHouse(kHouseDiner3, rival, 5, 2, 4, 0);
      if (!house) FatalError("Unable to Create LENNY's house", 0);
      AddTenant(house, kTenantCousinA, 1);
      NameFamily(house, "Limp", "Lenny");
    }
  }
}

}  // namespace

void PlaceTeamHQ(int32_t team, int32_t x, int32_t y) {
  if (!HBlkList || NumHBlks == 0) FatalError("Unable to place HQ", 0);
  const int32_t type = team == kTeamCouncil ? kHouseTownHall : kHouseHomebase1;
  HousePlot p = PlotFor(type, kHQMargin, kHQMargin);
  // plotW1 and plotD1 hold the plot's size less one, so a building 4 wide gets 10 tiles: three on
  // either side.
  p.plotW1 = p.width + 5;
  p.plotD1 = p.depth + 5;
  if (x == 0 || y == 0) RandomBlockCorner(&x, &y);
  for (int32_t tries = 1; !HQPlaceFree(p, x, y); ++tries) {
    // Every failed place counts, the requested one included: with 12 blocks the 48th failure is
    // fatal.
    if (tries >= kHQTriesPerBlock * NumHBlks) FatalError("Unable to place HQ", 0);
    RandomBlockCorner(&x, &y);
  }
  const int32_t block = FindHBlk(x, y);
  const HBlkRect& r = HBlkList[block].rect;
  const int32_t iw = r.x1 - r.x0 - 1, id = r.y1 - r.y0 - 1;
  // The plot must leave at least 7 tiles of the block's inner depth or take all of it. For a depth
  // of 4 the plot wants 10 tiles: an inner depth of 17 leaves it so, 16 cuts it to 9 with a margin
  // of 3, 15 to 8 with a margin of 2, and 14 gives it all 14 with a margin of 8.
  if (p.plotD1 + 1 > id - 7) {
    const int32_t pd = p.plotD1;
    if (pd + 1 <= id - 5) {
      p.plotD1 = id - 8;
      p.marginY = id - p.depth - 9;
    } else {
      p.plotD1 = id - 1;
      p.marginY = id - p.depth - 2;
    }
  }
  // The width has no shortened form: with fewer than 7 tiles left over, the plot takes the whole
  // inner width.
  if (p.plotW1 + 1 > iw - 7) {
    p.plotW1 = iw - 1;
    p.marginX = iw - p.width - 2;
  }
  PaintEstate(block, team, 0);
  p.facing = 1;
  p.x = x;
  p.y = y;
  HOUSE* house = NewHouse(&p, -1, team);
  FinishHouse(house);
  TeamData[team].hq.set(house);
  StampHouseTiles(house);
}

HOUSE* PlaceHouseInFreeBlock(int32_t type, int32_t team) {
  HousePlot p = PlotFor(type, 2, 4);
  p.plotW1 = p.width + 3;
  p.plotD1 = p.depth + 7;
  const HOUSE* hq = TeamData[team].hq.get();
  int32_t block = FindBuildPlot(&p, team, hq ? hq->hblk : 0);
  // Each round adds one estate to the team and searches it; a round that finds no estate to add
  // still uses up one of the 20.
  for (int32_t i = 0; block < 0 && i < 20; ++i) {
    const int32_t grown = PickExpansionEstate(team);
    if (grown < 0) continue;
    PaintEstate(grown, team, 0);
    block = FindBuildPlot(&p, team, grown);
  }
  if (block < 0) return nullptr;
  PaintEstate(block, team, 0);
  HOUSE* house = NewHouse(&p, -1, team);
  FinishHouse(house);
  return house;
}

HOUSE* CreateHouse(int32_t type, int32_t team, int32_t block, int32_t marginX, int32_t marginY,
                   int32_t tenant) {
  if (team < 0 || team >= kTeamCount || !Active(team) || type < 0 || type >= kHouseTypeCount)
    return nullptr;
  if (block < 0 || block >= NumHBlks) return nullptr;
  HousePlot p = PlotFor(type, marginX, marginY);
  p.plotW1 = 2 * marginX + p.width - 1;
  p.plotD1 = 2 * marginY + p.depth - 1;
  // The search may settle on another block, which counts as failure here because the caller asked
  // for this one.
  if (FindBuildPlot(&p, team, block) != block) return nullptr;
  HOUSE* house = NewHouse(&p, -1, team);
  FinishHouse(house);
  const HouseType& row = HOUSES[static_cast<size_t>(type)];
  // A yes or no, not a tenant type: the type comes from the house's row. The story families pass 0
  // and add their own tenant.
  if (tenant) {
    AddTenant(house, row.defaultTenant, 0);
    PickCharName(TENANTS[static_cast<size_t>(row.defaultTenant)].nameGroup, &house->forename,
                 &house->surname);
  }
  StampHouseTiles(house);
  if (row.flags2 & (kHouseLevel2 | kHouseLevel3)) house->flags2 |= kLevel2Or3Flag2;
  return house;
}

void CreateHouseList() {
  EmptyHousePool();
  // The old pointer refers to a record of the emptied pool, and BuildPreloadedHouses sets it only
  // if the map holds a Police HQ.
  PoliceHQ = nullptr;
  StartHouseList();
  fBuildingLevel = 1;
  BuildPreloadedHouses();
  BuildHeadquarters();
  if (!PoliceHQ) PoliceHQ = PlaceHouseInFreeBlock(kHousePolice, kTeamCouncil);
  if (!PoliceHQ) FatalError("Unable to place Police HQ", 0);
  BuildStoryFamilies();
}
