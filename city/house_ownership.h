// Destroying houses and passing them from team to team.
#pragma once

#include <cstdint>

struct HOUSE;

// Gives the house to `team` (0 the Council).
void ChangeHouseOwner(HOUSE* house, int32_t team);
