// House records, placement and construction.
#pragma once

#include <cstdint>

struct HOUSE;
struct HousePlot;

// Places a building site from the plot record for `owner`; `fence` below 0 takes the type's own.
HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner);
// Books a new house in the counters and on its block's ring.
void AssignHouseToHBlk(HOUSE* house);
// Lays the plot's fence into the overlay layer.
void UpdateHouseBlocks(HOUSE* house, int32_t fence);
// Ends the building work: the house stands complete.
void FinishHouse(HOUSE* house);
// Writes the plot's ground tiles into the tile layer.
void StampHouseTiles(HOUSE* house);
