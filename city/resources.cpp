// The daily material check: capacity by headquarters, the demand of the building sites and the
// units the yards' work makes.
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "world/houses.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kBaseCapacity = 25;
constexpr int32_t kCapacityLevel2 = 35;
constexpr int32_t kCapacityLevel3 = 45;

// A team without headquarters, or with a type outside HOUSES, gets the base 25. Level 3 is tested
// before level 2, so a type with both flags gets 45.
int32_t HQCapacity(const TeamRecord& t) {
  const HOUSE* hq = t.hq.get();
  if (!hq || hq->type < 0 || hq->type >= kHouseTypeCount) return kBaseCapacity;
  int32_t flags2 = HOUSES[hq->type].flags2;
  if (flags2 & kHouseLevel3) return kCapacityLevel3;
  if (flags2 & kHouseLevel2) return kCapacityLevel2;
  return kBaseCapacity;
}

}  // namespace

void Chk_Resources() {
  for (int32_t team = kTeamCouncil; team <= kTeamYellow; ++team) {
    TeamRecord& t = TeamData[team];
    const int32_t capacity = HQCapacity(t);
    for (int32_t r = 0; r < kResourceCount; ++r) {
      t.capacity[r] = capacity;
      t.demand[r] = 0;
    }
  }
  FirstHouse([](HOUSE* h) {
    // Only sites in state 0 or 1 count, each with what it still lacks: 10 needed and 4 used adds 6
    // to the owner's demand.
    if ((h->state == 0 || h->state == 1) && h->owner >= 0 && h->owner <= kTeamYellow &&
        h->type >= 0 && h->type < kHouseTypeCount)
      for (int32_t r = 0; r < kResourceCount; ++r)
        TeamData[h->owner].demand[r] += HOUSES[h->type].materials[r] - h->materialsUsed[r];
    return false;
  });
  // Keeps the division below from dividing by zero when the balance value is 0 or less.
  const int32_t perUnit = WorkPerResUnit > 0 ? WorkPerResUnit : 1;
  for (int32_t team = kTeamCouncil; team <= kTeamYellow; ++team) {
    TeamRecord& t = TeamData[team];
    for (int32_t r = 0; r < kResourceCount; ++r) {
      // A full store throws the yard's work away, so none is saved up for later.
      if (t.capacity[r] <= t.stock[r]) {
        t.yardWork[r] = 0;
        continue;
      }
      // Whole units only, the remainder is carried over: with 100 per unit, work of 250 adds 2 and
      // leaves 50. If stock is 24 of 25, those 2 are cut to 1 and the remaining work is lost.
      const int32_t units = t.yardWork[r] / perUnit;
      if (units == 0) continue;
      t.stock[r] += units;
      if (t.stock[r] >= t.capacity[r]) {
        t.stock[r] = t.capacity[r];
        t.yardWork[r] = 0;
      } else {
        t.yardWork[r] -= units * perUnit;
      }
    }
  }
}
