// New houses and their building: placing a plot on the map, its price, its fence and the upgrade
// works.
#pragma once

#include <cstdint>

struct HOUSE;
struct HousePlot;

// Places a building site of the plot's type for `owner`; `fence` below 0 takes the type's own.
HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner);
// The price of placing the plot's type for `team`.
int32_t HouseCostOnSite(const HousePlot* plot, int32_t team);
// Lays the plot's fence `fence` into the overlay layer.
void UpdateHouseBlocks(HOUSE* house, int32_t fence);
// Starts the upgrade works of a complete house (stage 0) and pays their materials, or tells the
// owner the team cannot afford them.
void UpgradeHouse(HOUSE* house, int32_t stage);
