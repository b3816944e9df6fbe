// A house changing hands, the booking of a finished house for its owner, and the house's middle.
#include "behaviour/house_places.h"
#include "city/entering.h"
#include "city/house_economy.h"
#include "city/house_ownership.h"
#include "city/level_tables.h"
#include "city/people.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "behaviour/action_lists.h"
#include "city/estates.h"
#include "world/flags.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/messages.h"
#include "world/oppn.h"
#include "world/objects.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

// Keeps the per-team and per-block counts in step with the houses. AddHouseToTeam turns a site
// into a finished house in its owner's counts and triggers what follows from that: first-of-type
// and group flags, yards and a possible brazier delivery. ChangeHouseOwner takes the house out of
// the old owner's counts, switches the owner, and books it for the new one, passing finished
// houses through AddHouseToTeam. That function lowers the site count, so the house must have been
// counted as a site beforehand.
constexpr int32_t kFinished2 = 0x2;         // flags2: building work over
constexpr int32_t kSold2 = 0x100000;        // flags2: sold to the Council
constexpr uint32_t OF_NO_INTRUDER = 0x100000;  // persons that never count as intruders
// The same bit as OF_NO_INTRUDER, so a Council worker on this errand is not counted as an intruder
// in the houses he enters.
constexpr uint32_t OF_COUNCIL_ERRAND = 0x100000;
constexpr int32_t kBrazierEnd = 999;
constexpr int32_t kFirstBrazierText = 253, kNextBrazierText = 254;
constexpr int32_t kBrazierMessageValue = 27, kBrazierMessageDelay = 40;
constexpr int32_t kFlagFirstBrazier = 100;
constexpr int32_t kFlagNewTypeAllowed = 119;
constexpr int32_t kFlagGroupOpened = 55;

// The first-of-type flag of a house type, set for MyTeam's first one; types not listed have none.
struct FirstOfType {
  int32_t type, flag;
};
// Pairs of house type and index into Flags; the flags do not follow the order of the types, so a
// new type needs its own pair.
constexpr FirstOfType kFirstOfType[] = {{0, 3},   {1, 4},   {2, 5},   {33, 6},  {34, 10},
                                        {35, 9},  {36, 7},  {37, 8},  {38, 16}, {39, 13},
                                        {40, 11}, {41, 14}, {42, 12}, {43, 15}};

int32_t& BlockCount(int32_t (&counts)[5], int32_t team) { return counts[team]; }

// The counts are unsigned bytes, and lowering 0 would wrap to 255.
void Lower(uint8_t& count) {
  if (count > 0) --count;
}

// Every level-1 type of the group offered in the first or other business sets is complete for
// the team (and there is one).
bool GroupComplete(int32_t group, const TeamRecord& t) {
  bool any = false;
  for (int32_t type = 0; type < kHouseTypeCount; ++type) {
    const HouseType& row = HOUSES[static_cast<size_t>(type)];
    if (row.group != group || (row.flags2 & (kHouseLevel2 | kHouseLevel3))) continue;
    if (row.houseSet != kSetFirstBusinesses && row.houseSet != kSetOtherBusinesses) continue;
    any = true;
    if (t.completedByType[type] == 0) return false;
  }
  // Without any matching type this is false, so an empty group does not open.
  return any;
}

void DeliverBrazier(int32_t team) {
  HOUSE* councilHq = TeamData[kTeamCouncil].hq.get();
  if (!councilHq) return;
  int32_t x, y;
  GetDoorPoint(councilHq, &x, &y);
  // Worker and brazier start together at the Council's door. The worker belongs to the Council but
  // the brazier to the receiving team, and the worker's targets link him to the brazier and to
  // that team's headquarters.
  OPPN* worker = CreateOppn(kTeamCouncil, kCharWorker, x, y);
  StartTask(worker, 0, ListCarryToGarden);
  worker->flags |= OF_COUNCIL_ERRAND;
  OPPN* brazier = CreateOppn(team, kCharBrazier, x, y);
  StartTask(brazier, 0, ListBrazierLit);
  worker->targetOppn.set(brazier);
  worker->targetSite = TeamData[team].hq;
  if (team != MyTeam || DemoGame) return;
  // The flag chooses the longer-lived difference between the two texts: 0 gives the first one, and
  // it is then set to -1 so later deliveries use the other.
  const bool first = Flags[kFlagFirstBrazier] == 0;
  MessageRecord* m = QueueMessage(kHelpMessageKind, 0, team, 0, 0,
                                  first ? kFirstBrazierText : kNextBrazierText, 0, 0,
                                  kBrazierMessageDelay);
  m->placeholderValue = kBrazierMessageValue;
  if (first) Flags[kFlagFirstBrazier] = -1;
}

}  // namespace

bool KnownHouseType(const HOUSE* house) { return house->type >= 0 && house->type < kHouseTypeCount; }

void SetHouseCoords(const HOUSE* house, int32_t* x, int32_t* y) {
  if (!house) FatalError("NULL hptr in SetHouseCoords()", 0);
  if (!KnownHouseType(house)) {  // no row to take the middle from: the corner stands in
    *x = house->x;
    *y = house->y;
    return;
  }
  const HouseType& row = HOUSES[static_cast<size_t>(house->type)];
  *x = house->x - row.width / 2;
  *y = house->y - row.depth / 2;
}

void AddHouseToTeam(HOUSE* house) {
  const int32_t t = house->owner;
  if (t < 0 || t >= kTeamCount || house->type < 0 || house->type >= kHouseTypeCount) return;
  const int32_t type = house->type;
  const HouseType& row = HOUSES[static_cast<size_t>(type)];
  TeamRecord& team = TeamData[t];
  ++team.completedByType[type];
  ++team.completeHouses;
  // Undoes the site booking that every caller must have made; ChangeHouseOwner adds one just
  // before calling for this reason.
  --team.sites;
  if (row.flags & kHouseAbode) ++team.abodes;
  if (row.flags & kHouseResidential) ++team.residentialHouses;

  bool noted = false;
  int32_t allowedBefore[kHouseTypeCount] = {};
  // The count was raised above, so 1 means this is the only one now. It can happen again if the
  // team loses its last house of the type and completes another.
  if (team.completedByType[type] == 1) {
    if (t == MyTeam) {
      noted = true;
      // Taken before the flags below and UpdateHouseSetFlags can change the answers; the loop at
      // the end compares against it to find a type that has just become allowed.
      for (int32_t i = 0; i < kHouseTypeCount; ++i) allowedBefore[i] = HouseTypeAllowed(i, -1, 0);
      for (const FirstOfType& f : kFirstOfType)
        if (f.type == type) Flags[f.flag] = 1;
    }
    // Five flags for each team: group 2 of team 1 uses flag 55 + 2 + 5 = 62.
    if (row.group >= 0 && GroupComplete(row.group, team))
      Flags[kFlagGroupOpened + row.group + 5 * t] = -1;
  }
  if ((row.flags & kHouseYard) && row.resource >= 0 && row.resource < kResourceCount)
    team.yardBuilt[row.resource] = 1;

  if (t != kTeamCouncil) {
    const int32_t* list = TEAMS[static_cast<size_t>(t)].Computer ? ComputerBrazierList : HumanBrazierList;
    // The braziers a team has select the next threshold. With a list of 5, 12, 999 and one
    // brazier, i stops at 1 and the delivery comes at 12 complete houses; with two braziers i
    // stops at 999 and none comes. One call delivers at most one.
    int32_t have = team.charCount[kCharBrazier];
    int32_t i = 0;
    while (list && i < have && list[i] != kBrazierEnd) ++i;
    if (list && i == have && list[i] != kBrazierEnd && team.completeHouses >= list[i])
      DeliverBrazier(t);
  }
  UpdateHouseSetFlags();
  if (noted)
    for (int32_t i = 0; i < kHouseTypeCount; ++i)
      if (HouseTypeAllowed(i, -1, 0) > 0 && allowedBefore[i] <= 0) {
        Flags[kFlagNewTypeAllowed] = -1;
        break;
      }
}

void ChangeHouseOwner(HOUSE* house, int32_t team) {
  CheckTeamNumber(team, "ChangeHouseOwner");
  const int32_t old = house->owner;
  if (old == team || old < 0 || old >= kTeamCount || team >= kTeamCount || !KnownHouseType(house)) return;
  // The plot spans plotW1 + 1 by plotD1 + 1 tiles, back from its highest corner; only its outer
  // ring carries the fence.
  const int32_t x0 = house->plotX - house->plotW1, y0 = house->plotY - house->plotD1;
  for (int32_t y = y0; y <= house->plotY; ++y)
    for (int32_t x = x0; x <= house->plotX; ++x) {
      if (x != x0 && x != house->plotX && y != y0 && y != house->plotY) continue;
      if (!OnMap(x, y)) continue;
      uint16_t& cell = SpfxMap[y * MapWidth + x];
      // The remainder by 5 is the team and the rest is the kind of fence, so shifting by the
      // difference keeps the kind: 42 of team 2 becomes 40 for team 0. Fences of other teams on
      // the ring stay.
      if (IsFenceValue(cell) && cell % 5 == old) cell = static_cast<uint16_t>(cell + team - old);
    }

  const int32_t type = house->type;
  const HouseType& row = HOUSES[static_cast<size_t>(type)];
  const bool finished = (house->flags2 & kFinished2) != 0;
  TeamRecord& from = TeamData[old];
  Lower(from.housesByType[type]);
  HBlk* block = HBlkList && house->hblk >= 0 && house->hblk < NumHBlks ? &HBlkList[house->hblk] : nullptr;
  if (block) --BlockCount(block->housesPerTeam, old);
  if (finished) {
    Lower(from.completedByType[type]);
    --from.completeHouses;
    if (row.flags & kHouseAbode) --from.abodes;
    if (row.flags & kHouseResidential) --from.residentialHouses;
    if (block) --BlockCount(block->completePerTeam, old);
  } else {
    --from.sites;
  }
  // Protection is removed while the owner is still the old team and added again once the new one
  // is set, so both calls see the matching owner.
  const bool wasProtected = ProtectRemove(house) != 0;
  house->stamp = old;

  house->owner = team;
  TeamRecord& to = TeamData[team];
  ++to.housesByType[type];
  if (block) ++BlockCount(block->housesPerTeam, team);
  if (wasProtected) ProtectAdd(house);
  for (uint8_t& b : house->undesSent) b = 0;
  for (uint8_t& b : house->successCounts) b = 0;
  if (team == kTeamCouncil)
    house->flags2 |= kSold2;
  else
    house->flags2 &= ~kSold2;
  // A finished house counts once for the new owner, through AddHouseToTeam; a site as a site.
  if (finished) {
    // AddHouseToTeam touches neither this count nor the block's, so both are raised here. It does
    // raise completedByType, which must not be done twice.
    ++to.everCompleted[type];
    if (block) ++BlockCount(block->completePerTeam, team);
    ++to.sites;
    // A house taken over can therefore set first-of-type flags or earn a brazier just like one
    // newly built.
    AddHouseToTeam(house);
  } else {
    ++to.sites;
  }

  house->workersPresent = 0;
  int32_t intruders = 0;
  // The first and last records of the list are skipped. The count is made afresh because the old
  // owner's people inside have now become intruders, and the new owner's no longer are.
  for (OPPN* p = OppnList ? OppnList->nextchar.get() : nullptr; p && p->nextchar; p = p->nextchar.get())
    if (p->currSite.get() == house && p->teamno != team && !(p->flags & OF_NO_INTRUDER)) ++intruders;
  house->intruders = intruders;
  if (row.flags & kHouseAbode) house->work = 0;
  MapDirty = 1;
}
