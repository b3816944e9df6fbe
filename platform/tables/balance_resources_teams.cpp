// Built-in rows of RESOURCES and TEAMS.
#include <iterator>

#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

constexpr ResourceType kResourceRows[] = {
    // kResourceCement
    {.name = "Cement", .nameText = 808, .panelIcon = kResourceIconFirst},
    // kResourceBrick
    {.name = "Brick", .nameText = 809, .panelIcon = kResourceIconFirst + 1},
    // kResourceSteel
    {.name = "Steel", .nameText = 810, .panelIcon = kResourceIconFirst + 2},
};
static_assert(std::size(kResourceRows) == kResourceCount);

// Text colours 32 to 160; colour: people and flashing marks; houseColour and the shades after it:
// houses and estates; paletteIndexes: where the sprite palette carries the team's colours.
constexpr TeamInfo kTeamRows[] = {
    // kTeamCouncil
    {.nameText = 751, .name = "Council", .textColour = 32, .colour = 1, .houseColour = 33,
     .shades = {34, 35, 36, 37}, .signCode = SignCode(kTeamCouncil),
     .paletteIndexes = {74, 76, 137, 75, 136}},
    // kTeamGreen
    {.nameText = 752, .name = "Green", .textColour = 64, .colour = 2, .houseColour = 65,
     .shades = {66, 67, 68, 69}, .signCode = SignCode(kTeamGreen),
     .paletteIndexes = {62, 203, 207, 202, 204}},
    // kTeamRed
    {.nameText = 753, .name = "Red", .textColour = 96, .colour = 6, .houseColour = 97,
     .shades = {98, 99, 100, 101}, .signCode = SignCode(kTeamRed),
     .paletteIndexes = {66, 212, 210, 213, 211}},
    // kTeamBlue
    {.nameText = 754, .name = "Blue", .textColour = 128, .colour = 4, .houseColour = 41,
     .shades = {42, 43, 44, 45}, .signCode = SignCode(kTeamBlue),
     .paletteIndexes = {122, 64, 171, 168, 56}},
    // kTeamYellow
    {.nameText = 755, .name = "Yellow", .textColour = 160, .colour = 5, .houseColour = 73,
     .shades = {74, 75, 76, 77}, .signCode = SignCode(kTeamYellow),
     .paletteIndexes = {8, 9, 61, 39, 219}},
};
static_assert(std::size(kTeamRows) == kTeamCount);

}  // namespace

std::array<ResourceType, kResourceCount> RESOURCES = std::to_array(kResourceRows);
std::array<TeamInfo, kTeamCount> TEAMS = std::to_array(kTeamRows);

void ResetResourceTable() { RESOURCES = std::to_array(kResourceRows); }
void ResetTeamTable() { TEAMS = std::to_array(kTeamRows); }
