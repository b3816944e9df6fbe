/*
 * Decides whether a team has met the goal of the current level. MissionEvents asks
 * CheckMissionGoal about this machine's team and posts a local event on success. CheckMissionGoal
 * clears SubGoals, then picks the level's function from a table; that function reads the team
 * record and the house list and writes its partial results into SubGoals. Because SubGoals is
 * shared, each call overwrites the answer of the one before.
 */
#include "game/missions.h"

#include <cstring>
#include <iterator>

#include "city/game_state.h"
#include "game/command_streams.h"
#include "game/screen_requests.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/houses.h"
#include "world/oppn.h"
#include "world/team_data.h"

int32_t MissionNum = 0;
int32_t MissionStartTime = 0;

namespace {

constexpr int32_t kHouseLet = 0x80;  // let to a real tenant
constexpr int32_t kMissionTurns = 4;
constexpr int32_t kProgressNeeded = 5;
constexpr int32_t kCementNeeded = 10;
constexpr int32_t kTreesNeeded = 2;

bool Finished(const HOUSE* h) { return (h->flags & kHouseStanding) != 0; }
bool Complete(const TeamRecord& t, int32_t type) { return t.completedByType[type] > 0; }
// The number of installed items that a product byte counts first (its high four bits).
int32_t Installed(const HOUSE* h, int32_t product) { return h->products[product] >> 4; }

// Calls `visit` for each house of the team in house-list order until it returns true.
template <typename Visit>
void ForTeamHouses(int32_t team, Visit visit) {
  // The walk starts after the list's head and leaves out the last node, which has no next. The
  // guard ends it after kHouseSlots houses, even on a list that loops.
  if (!pHouseList) return;
  uint32_t guard = 0;
  for (HOUSE* h = pHouseList->next.get(); h && h->next && guard < kHouseSlots;
       h = h->next.get(), ++guard)
    if (h->owner == team && visit(h)) return;
}

// The third entry of TeamOrder is the rival. It is tested with IsTeam before it indexes TEAMS, and
// an entry that is no team counts as not active.
bool RivalActive() {
  int32_t rival = TeamOrder[2];
  return IsTeam(rival) && TEAMS[static_cast<size_t>(rival)].Active != 0;
}

// The levels' goals: each sets the sub-goals that hold and answers whether the goal is met.
using GoalCheck = bool (*)(int32_t team, const TeamRecord& t, int32_t* sub);

// The sub-goals may be reached by different diners, but the goal needs one diner that passes every
// test. So all three can be set while the result is still false.
bool DinerProducingWorkers(int32_t team, const TeamRecord&, int32_t* sub) {
  bool met = false;
  ForTeamHouses(team, [&](HOUSE* h) {
    if (h->type != kHouseDiner1 || !Finished(h)) return false;
    sub[0] = 1;
    if (!(h->flags & kHouseLet)) return false;
    sub[1] = 1;
    if (h->childKind != kCadetWorkers) return false;
    sub[2] = 1;
    // Progress must exceed 5: a diner at 5 is not enough, one at 6 is, and it ends the walk.
    met = h->childProgress > kProgressNeeded;
    return met;
  });
  return met;
}

// Two estates and exactly 10 cement are enough, since the first test is > 1 and the last is >=.
bool EstatesAndYards(int32_t, const TeamRecord& t, int32_t* sub) {
  sub[0] = t.estates > 1;
  sub[1] = Complete(t, kHouseCement);
  sub[2] = Complete(t, kHouseGadget);
  sub[3] = t.stock[kResourceCement] >= kCementNeeded;
  return sub[0] && sub[1] && sub[2] && sub[3];
}

bool DinerRent(int32_t team, const TeamRecord& t, int32_t* sub) {
  sub[0] = Complete(t, kHouseDiner2);
  int32_t diners = 0, collected = 0, lastRent = 0;
  ForTeamHouses(team, [&](HOUSE* h) {
    if (h->type == kHouseDiner2 || h->type == kHouseDiner3) {
      ++diners;
      collected += h->rentCollected;
      // Ends up as the rent of the last such diner in list order, while collected sums them all.
      // With 30 and 40 collected and a last rent of 60, 70 >= 60 meets the sub-goal.
      lastRent = h->rent;
    }
    return false;
  });
  sub[1] = diners > 0 && lastRent > 0 && collected >= lastRent;
  sub[2] = t.charCount[kCharFixer] > 0;
  return sub[0] && sub[1] && sub[2];
}

// A house has a single childKind, so sub-goals 2 and 3 have to come from two different finished
// houses.
bool DinerAndBooze(int32_t team, const TeamRecord& t, int32_t* sub) {
  sub[0] = Complete(t, kHouseDiner1);
  sub[1] = Complete(t, kHouseBooze1);
  int32_t trees = 0;
  ForTeamHouses(team, [&](HOUSE* h) {
    if ((h->type == kHouseDiner1 || h->type == kHouseBooze1) && Finished(h)) {
      if (h->childKind == kCadetWorkers) sub[2] = 1;
      if (h->childKind == kCadetTenant1) sub[3] = 1;
    }
    // Outside the type test, so trees at any of the team's houses count. One product byte of 0x20
    // gives 0x20 >> 4 = 2, which already meets kTreesNeeded.
    trees += Installed(h, kProductPineTree1) + Installed(h, kProductAppleTree1);
    return false;
  });
  sub[4] = trees >= kTreesNeeded;
  return sub[0] && sub[1] && sub[2] && sub[3] && sub[4];
}

bool RivalOut(int32_t, const TeamRecord& t, int32_t* sub) {
  // RivalActive goes first because it proves that TeamOrder[2] is a valid index for TeamData.
  sub[0] = RivalActive() && (TeamData[TeamOrder[2]].flags & kTeamFlagOutOfPlay) != 0;
  sub[1] = t.charCount[kCharGangster] > 0;
  return sub[0] && sub[1];
}

bool HospitalAndHealth(int32_t team, const TeamRecord& t, int32_t* sub) {
  sub[0] = !RivalActive();
  sub[1] = Complete(t, kHouseHospital);
  // Starts as met and is cleared by the first member found below full health, so a team with no
  // members of these types passes.
  sub[2] = 1;
  uint32_t guard = 0;
  for (const OPPN* m = t.members.get(); m && guard < kOppnSlots; m = m->nextteam.get(), ++guard)
    if (m->oppntype >= kCharWorker && m->oppntype <= kCharGangster &&
        m->htk < CHARACTERS[static_cast<size_t>(m->oppntype)].maxHtk)
      sub[2] = 0;
  sub[3] = t.cadets[kCadetTenant2] != 0;
  // When the team already has such cadets, sub[3] is set and the walk stops at its first house.
  ForTeamHouses(team, [&](HOUSE* h) {
    if (h->childKind == kCadetTenant2) sub[3] = 1;
    return sub[3] != 0;
  });
  return sub[0] && sub[1] && sub[2] && sub[3];
}

// Indexed by level; the levels after them, and the demonstration game, have no goal.
constexpr GoalCheck kLevelGoals[] = {
    DinerProducingWorkers, EstatesAndYards, DinerRent, DinerAndBooze, RivalOut, HospitalAndHealth,
};
// Bounds LevelNo in CheckMissionGoal; a goal's place in the table is its level number.
constexpr int32_t kGoalLevels = static_cast<int32_t>(std::size(kLevelGoals));
static_assert(kGoalLevels == 6);

}  // namespace

int32_t CheckMissionGoal(int32_t team, int32_t) {
  // Cleared before the tests below, so a level without a goal leaves no sub-goals of an earlier
  // level behind.
  std::memset(SubGoals, 0, sizeof SubGoals);
  if (!IsTeam(team) || !TeamData || LevelNo < 0 || LevelNo >= kGoalLevels) return 0;
  return kLevelGoals[LevelNo](team, TeamData[team], SubGoals) ? 1 : 0;
}

void MissionEvents() {
  // Posted again on each call for as long as the goal holds.
  if (CheckMissionGoal(MyTeam, 1)) PostLocalEvent({LocalEventKind::kLevelComplete});
  MissionNum = (MissionNum + 1) % kMissionTurns;
}
