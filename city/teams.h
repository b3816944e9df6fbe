// The team lists, the housekeeping events of the team accounts, and what the screens ask of the
// teams' money and workforce.
#pragma once

#include <cstdint>

// Rebuilds the lists of active, human and computer teams from TeamInfo.
void BuildTeamLists();

// Recomputes the statistics of this machine's team that the screens show; there are none yet.
void TeamStatistics();

void Chk_TeamAccounts();
void Chk_Resources();

// The Workers one training of cadet kind `kind` costs the team.
int32_t WorkersToTrain(int32_t kind, int32_t team);
// The team's available count of a product.
int32_t TeamFigureWithBonus(int32_t product, int32_t team);
// The panel's digits: a signed number of up to 9 digits, and a day count as a date, from (x, y).
void DrawNumber(int32_t value, int32_t x, int32_t y);
void DrawDate(int32_t days, int32_t x, int32_t y);
