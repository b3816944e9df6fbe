// The map's team slots: which team plays in each, and which teams the level brings in.
#pragma once

#include <cstdint>

// TeamOrder from TEAMS: the Council in slot 0, then the teams people play, then the other teams
// that take part (computer-run), then those that do not; then every slot 2 to 4 that `level`
// names and whose team is out of the game takes part, computer-run.
void BuildTeamOrder(int32_t level);
