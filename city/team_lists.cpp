// The team lists of the game record and the house-set unlocks.
#include "city/game_state.h"
#include "city/tables/team_tables.h"
#include "city/teams.h"
#include "platform/game_globals.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/team_data.h"

// Rebuilds the lists of teams in play from the team table and turns the local team's completed
// house types into unlock flags. The lists are emptied before each rebuild, while flags are only
// set here.
void BuildTeamLists() {
  int32_t* lists[] = {GameData.ActiveTeams, GameData.HumanTeams, GameData.ComputerTeams};
  for (int32_t* list : lists) list[0] = 0;
  // Element 0 is the count and entries follow it: adding teams 1 and 3 gives 2, 1, 3.
  auto add = [](int32_t* list, int32_t team) { list[1 + list[0]++] = team; };
  for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
    if (!TEAMS[team].Active) continue;
    add(GameData.ActiveTeams, team);
    add(TEAMS[team].Computer ? GameData.ComputerTeams : GameData.HumanTeams, team);
  }
}

void UpdateHouseSetFlags() {
  if (MyTeam < 0 || MyTeam >= kTeamRecords) return;
  const TeamRecord& me = TeamData[MyTeam];
  for (const HouseSetUnlock& row : HouseSetUnlocks) {
    bool all = true;
    // A negative type ends the row.
    for (int32_t i = 0; all && row.types[i] >= 0; ++i) all = me.everCompleted[row.types[i]] != 0;
    if (all) Flags[row.flag] = -1;
  }
  if (LevelNo > 1) Flags[kFlagLaterLevels] = -1;
}
