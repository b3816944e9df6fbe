// The small workforce routines: the headquarters worker to use up in training, the cost of
// training, per-team limits by type and the tools of characters.
#include "city/game_state.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kTrainingCap = 7;
constexpr int32_t kFirstLaterLevel = 10;  // levels from which fixers cost two workers
// Indexed by the team's count of gangsters, held to 0..7, so the table needs kTrainingCap + 1
// entries.
constexpr int32_t kGangsterCost[kTrainingCap + 1] = {3, 4, 5, 6, 7, 7, 7, 7};
constexpr int32_t kGunMinExperience[3] = {0, 56, 68};
constexpr int32_t kWorkerToolChoices = 6;  // Hands .. Rivet
constexpr int32_t kWorkerExtraLevel2 = 5;
constexpr int32_t kWorkerExtraLevel3 = 10;

// 0 for a Homebase1 or no headquarters, 1 for a Homebase2, 2 for a Homebase3.
int32_t HQLevel(int32_t team) {
  if (team < 0 || team >= kTeamRecords) return 0;
  const HOUSE* hq = TeamData[team].hq.get();
  if (!hq || hq->type < 0 || hq->type >= kHouseTypeCount) return 0;
  const int32_t flags2 = HOUSES[hq->type].flags2;
  // The level 3 flag is tested first, so a type with both flags counts as 2.
  return (flags2 & kHouseLevel3) ? 2 : (flags2 & kHouseLevel2) ? 1 : 0;
}

int32_t ToolRank(int32_t tool) {
  return tool >= 0 && tool < kToolTypeCount ? TOOLS[tool].price : 0;
}

}  // namespace

// Picks one worker in a single pass over the list: ungrouped before grouped, then lower
// experience, then the cheaper tool. On a full tie the first one found stays, and null means that
// no worker qualifies.
OPPN* SpareHQWorker(int32_t team) {
  CheckTeamNumber(team, "SpareHQWorker");
  const HOUSE* hq = TeamData[team].hq.get();
  if (!hq) return nullptr;
  OPPN* chosen = nullptr;
  // The walk skips the head and stops at the entry without a successor, which is itself not
  // considered.
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get()) {
    // A worker used up in this pass keeps its place in the list, with id 0, until the next.
    if (o->id == 0 || o->oppntype != kCharWorker || o->teamno != team || o->htk == 0 ||
        !o->sqf_inhouse || o->currSite.get() != hq)
      continue;
    bool better = !chosen;
    if (!better) {
      const bool grouped = static_cast<bool>(o->leader);
      const bool chosenGrouped = static_cast<bool>(chosen->leader);
      // A grouped worker never displaces an ungrouped one, even with less experience.
      if (!grouped && chosenGrouped)
        better = true;
      else if (grouped == chosenGrouped)
        better = o->experience < chosen->experience ||
                 (o->experience == chosen->experience && ToolRank(o->tool) < ToolRank(chosen->tool));
    }
    if (better) chosen = o;
  }
  return chosen;
}

int32_t WorkersToTrain(int32_t kind, int32_t team) {
  CheckTeamNumber(team, "WorkersToTrain");
  int32_t n = kind >= 0 && kind < kCharTypeCount ? TeamData[team].charCount[kind] : 0;
  // Keeps the index inside kGangsterCost: a count of 0 costs 3, 2 costs 5, and 9 is held to 7 and
  // costs 7.
  n = n < 0 ? 0 : n > kTrainingCap ? kTrainingCap : n;
  switch (kind) {
    case kCharFixer:
      return LevelNo < kFirstLaterLevel ? 1 : 2;
    case kCharGangster:
      return kGangsterCost[n];
    case kCharTenantM:
      return 1;
    default:
      return 2;
  }
}

int32_t CharTypeLimit(int32_t type, int32_t team) {
  CheckTeamNumber(team, "CharTypeLimit");
  if (type < 0 || type >= kCharTypeCount) return 0;
  int32_t limit = CHARACTERS[type].teamLimit;
  if (type == kCharWorker) {
    const int32_t level = HQLevel(team);
    limit += level == 2 ? kWorkerExtraLevel3 : level == 1 ? kWorkerExtraLevel2 : 0;
  }
  return limit;
}

void SetTool(OPPN* oppn, int32_t tool) {
  const int32_t type = oppn->oppntype >= 0 && oppn->oppntype < kCharTypeCount ? oppn->oppntype
                                                                               : kCharDummy;
  // A negative tool asks for a default: a random draw for workers, the table's tool for others.
  if (tool < 0) {
    tool = type == kCharWorker ? static_cast<int32_t>(SyncRandom(kWorkerToolChoices))
                               : CHARACTERS[type].defaultTool;
    // This default moves up by k, which is 2 before level 10 and the headquarters' level from then
    // on. Experience is lifted to the minimum for k: at k 1, 30 becomes 56 while 60 stays. The two
    // tools after kToolGKnife must keep their order.
    if (tool == kToolGKnife) {
      int32_t k = LevelNo < kFirstLaterLevel ? 2 : HQLevel(oppn->teamno);
      if (oppn->experience < kGunMinExperience[k]) oppn->experience = kGunMinExperience[k];
      tool = kToolGKnife + k;
    }
  }
  if (tool >= kToolTypeCount) tool = kToolHands;
  oppn->tool = tool;
  oppn->force = CHARACTERS[type].baseForce * TOOLS[tool].forceFactor;
  oppn->sqf_update = 1;
}

const AITarget& TeamAITargets(int32_t team) {
  CheckTeamNumber(team, "TeamAITargets");
  const int32_t row = TeamData[team].aiTargetSet;
  // A row outside the table is held to the first or last one, so the index stays in range.
  return AITargetTable[static_cast<size_t>(row < 0 ? 0 : row >= kAITargetRows ? kAITargetRows - 1 : row)];
}
