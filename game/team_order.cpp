/*
 * Fills TeamOrder in three passes over TEAMS, then brings in the opponents that the level's mask
 * names.
 */
#include "game/team_order.h"

#include "city/level_tables.h"
#include "platform/balance.h"
#include "world/team_data.h"

void BuildTeamOrder(int32_t level) {
  TeamOrder[0] = kTeamCouncil;
  int32_t at = 1;
  auto add = [&](bool (*group)(const TeamInfo&)) {
    for (int32_t t = 1; t < kTeamCount; ++t)
      if (group(TEAMS[static_cast<size_t>(t)])) TeamOrder[at++] = t;
  };
  add([](const TeamInfo& t) { return t.Active && !t.Computer; });
  add([](const TeamInfo& t) { return t.Active && t.Computer; });
  add([](const TeamInfo& t) { return !t.Active; });

  const int32_t opponents = LevelRow(level).teamMask;
  // The mask's bits count slots, not teams: with bit 2 set and TeamOrder[2] holding team 4, team 4
  // joins. The slots are not sorted again afterwards.
  for (int32_t slot = 2; slot < kTeamCount; ++slot) {
    TeamInfo& team = TEAMS[static_cast<size_t>(TeamOrder[slot])];
    if ((opponents >> slot & 1) && !team.Active) {
      team.Active = 1;
      team.Computer = 1;
    }
  }
}
