// The team lists and the housekeeping events of the team accounts.
#pragma once

// Rebuilds the lists of active, human and computer teams from TeamInfo.
void BuildTeamLists();

// Recomputes the statistics of this machine's team that the screens show; there are none yet.
void TeamStatistics();

void Chk_TeamAccounts();
void Chk_Resources();
