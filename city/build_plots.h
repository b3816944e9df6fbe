// Finding a plot for a house: the cell test of a plot, the search over a team's blocks, and the
// grab of a neighbouring block as a new estate.
#pragma once

#include <cstdint>

struct HousePlot;

// 1 when every cell of the plot with front corner (x, y) lies on the map, is building ground and
// is not occupied; a negative extent gives 1.
int32_t CanPlaceRect(const HousePlot* plot, int32_t x, int32_t y);
// Finds a place for the plot starting at `block`, growing it where room allows; writes its front
// corner, size, margins and facing. The block, or -1 when a hundred blocks gave none.
int32_t FindBuildPlot(HousePlot* plot, int32_t team, int32_t block);
// Makes an unowned block next to the team's estates its estate (painted live during play); the
// block or -1.
int32_t PickExpansionEstate(int32_t team);
