/*
 * Sets the starting team order and turns one of MyTeam's mission records into the values the texts
 * show.
 */
#include "world/team_data.h"

#include <algorithm>

#include "platform/game_globals.h"
#include "platform/text_sources.h"
#include "world/step_counters.h"

int32_t TeamOrder[kTeamCount] = {0, 1, 2, 3, 4};

bool MissionForText(int32_t index, TextMission* out) {
  if (!TeamData || index < 0 || index >= kMissionRecords || MyTeam < 0 || MyTeam >= kTeamCount) return false;
  const int32_t* m = TeamData[MyTeam].missions[index];
  namespace w = mission_word;
  // Subtracted in 64 bits so that extreme values cannot overflow, then clamped. Deadline 120 on
  // day 100 gives 20; a passed deadline gives a negative number.
  const int64_t left = int64_t{m[w::kDeadline]} - GameTime;
  out->daysLeft = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
  out->block = m[w::kBlock];
  out->houseType = m[w::kHouseType];
  out->team = m[w::kTeam];
  return true;
}
