/*
 * Holds the shared site table and its count, and scans them linearly for the closest usable site.
 */
#include "world/tube_sites.h"

#include <cstdlib>

TubeSite TubeList[kMaxTubeSites] = {};
int32_t NumTubeSites = 0;

int32_t NearestTubeSite(int32_t team, int32_t x, int32_t y, int32_t* distance) {
  int32_t best = -1;
  // Also a search limit: a site 1000000 or more blocks away is not picked.
  int32_t bestDistance = 1000000;
  // Clamped so a bad count cannot index outside TubeList.
  int32_t count = NumTubeSites < 0 ? 0 : (NumTubeSites > kMaxTubeSites ? kMaxTubeSites : NumTubeSites);
  for (int32_t i = 0; i < count; ++i) {
    const TubeSite& t = TubeList[i];
    if (!t.active || (team != 0 && t.team != 0 && t.team != team)) continue;
    int32_t d = std::abs(t.x - x) + std::abs(t.y - y);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  if (distance) *distance = bestDistance;
  return best;
}
