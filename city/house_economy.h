// What the screens ask of the house economy.
#pragma once

#include <cstdint>

#include "city/entering.h"  // UpgradeRequirementsMet

struct HOUSE;

// 0 when the house is not complete or its type needs nothing for an upgrade; 1 when what its type
// needs is met, -1 when not.
inline int32_t HouseHasFittings(HOUSE* house) { return UpgradeRequirementsMet(house); }
// 1 when MyTeam may buy the house type now, -1 when it is offered but a limit stops it, 0 when it
// is not offered (`houseSets` a mask of house sets or -1 all; `force` 1 offers every buyable type).
int32_t HouseTypeAllowed(int32_t type, int32_t houseSets, int32_t force);
// The tenant level 0 to 4 that a house type takes, 9 for none.
int32_t HouseTenantLevel(int32_t type);
