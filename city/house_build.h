// Houses from plot to finished building: placing a building site on the map (NewHouse), booking
// it in the counters and its block's ring, laying its fence and plot tiles, finishing and
// upgrading it, and which house types a team may buy and at what price. The construction
// events of the housekeeping cycle are in city/construction.h.
#pragma once

#include <cstdint>

#include "city/house_economy.h"
#include "world/houses.h"

struct TextHouse;

// Whether a plot can be placed: its type in 0..48, its facing in 0..3, the plot on the map and
// the building inside the plot. Callers with outside input test it first.
bool HousePlotFits(const HousePlot* plot);
// The same for NewHouse: a plot that does not fit is fatal ("Illegal house plot at 0x%X,0x%X",
// the plot corner) before anything changes.
void CheckHousePlot(const HousePlot* plot);
// Places a building site (state 0) on the plot for `owner`: the record, its door cell, the
// footprint and overlay, the fence (`fence` below 0: the type's default), the map flags, the
// counters and the two house animation objects. The plot must have passed CheckHousePlot.
HOUSE* NewHouse(const HousePlot* plot, int32_t fence, int32_t owner);
// Books a new house in its owner's and the game's counts and in the ring of its house block
// (block 0 when its front corner lies in none).
void AssignHouseToHBlk(HOUSE* house);
// Lays fence `fence` (FENCES row) round the house's plot in the overlay layer, with its gate,
// and the site sign for the "Site" fence.
void UpdateHouseBlocks(HOUSE* house, int32_t fence);

// The price of placing the plot's type for `team`: its site value, plus the tiles beyond the
// minimum plot when the size was chosen on the map, doubled on another player's estate.
int32_t HouseCostOnSite(const HousePlot* plot, int32_t team);

// The brush of the house's plot ground.
int32_t GetHouseGraphic(const HOUSE* house);
// The tile of `brush` at (x, y) by absolute position into the tile layer, re-rendered.
void LayGroundTile(int32_t x, int32_t y, int32_t brush);
// Plot tile `index` (row by row from the plot's back corner) laid from `brush` by absolute
// position and re-rendered.
void LayPlotTile(const HOUSE* house, int32_t index, int32_t brush);
// Lays the whole plot from GetHouseGraphic's brush at once; no tiles are pending afterwards.
void StampHouseTiles(HOUSE* house);

// Completes a house: state 3, strength, counters, ground and default fence.
void FinishHouse(HOUSE* house);
// Stage 0 starts an upgrade (paid; 0 when refused or the house is not complete; a refusal shows
// its text through HouseCommandCalls for MyTeam), stage 1 finishes it; any other stage does
// nothing. 1 when it acted.
int32_t UpgradeHouse(HOUSE* house, int32_t stage);

// The complete standing house with this id as the texts show it; false for none.
bool HouseForText(int32_t id, TextHouse* out);

// The sound of a house finished or upgraded.
constexpr int32_t kSfxHouseBuilt = 69;
