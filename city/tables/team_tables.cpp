// The built-in tables of the team accounts: the computer teams' workforce targets and the
// house-set unlocks.
#include "city/tables/team_tables.h"

const std::array<AITarget, kAITargetRows> AITargetTable = {{{2, 4}, {2, 4}, {2, 6}, {2, 6}}};

// Flag, then the house types of which MyTeam must have completed one (-1 ends the list).
const std::array<HouseSetUnlock, kHouseSetUnlocks> HouseSetUnlocks = {{
    {81, {-1}},
    {82, {kHouseBooze1, kHouseDiner1, -1}},
    {83, {kHouseBooze2, kHouseDiner2, kHouseKnock1, kHouseQuack1, -1}},
    {84, {kHouseKnock2, kHouseQuack2, kHouseUnder1, kHouseHotel1, -1}},
    {85, {kHouseUnder2, kHouseHotel2, kHouseFilms1, kHousePaper1, -1}},
    {86, {kHouseHoods, -1}},
    {87, {kHousePriest, -1}},
    {88, {kHouseGhost, -1}},
    {89, {kHouseHooker, -1}},
    {90, {kHouseNutter, -1}},
    {91, {kHouseSabotr, -1}},
    {92, {-1}},
    {93, {kHouseCement, -1}},
    {94, {kHouseBrick, -1}},
}};
