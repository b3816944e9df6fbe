// House records, placement and construction.
#pragma once

#include <cstdint>

struct HousePlot;

// The price of the plot for `team`: the type's site value for a standard plot, more for a larger
// one, doubled on another active team's estate.
int32_t HouseCostOnSite(const HousePlot* plot, int32_t team);
