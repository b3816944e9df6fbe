// The team lists and the housekeeping events of the team accounts.
#pragma once

// Rebuilds the lists of active, human and computer teams from TeamInfo.
void BuildTeamLists();

void Chk_TeamAccounts();
void Chk_Resources();
