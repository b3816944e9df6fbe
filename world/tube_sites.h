// The tube sites: entries {x, y, active, team} in blocks, which walkers use as short cuts.
#pragma once

#include <cstddef>
#include <cstdint>

struct TubeSite {
  int32_t x, y;    // block
  int32_t active;  // installed
  int32_t team;    // 0: anybody's
};
static_assert(sizeof(TubeSite) == 16);
static_assert(offsetof(TubeSite, active) == 8 && offsetof(TubeSite, team) == 12);

constexpr int32_t kMaxTubeSites = 128;
extern TubeSite TubeList[kMaxTubeSites];
// Entries of the tube-site list.
extern int32_t NumTubeSites;

// The index of the nearest active site of `team` or of no team (any when `team` is 0) to block
// (x, y) by Manhattan distance, the first on ties; -1 and 1000000 when there is none. The
// distance is stored when asked.
int32_t NearestTubeSite(int32_t team, int32_t x, int32_t y, int32_t* distance);
