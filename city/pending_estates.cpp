// Placeholders for the estates and their ownership, until they land: the radar's ring of marks,
// which nothing fills yet, and the centre of a block.
#include "city/estates.h"
#include "city/house_ownership.h"
#include "world/house_blocks.h"

RadarEvent RadarEvents[kRadarEventCount] = {};

void EstateCentre(int32_t block, int32_t* x, int32_t* y) {
  if (!HBlkList || block < 0 || block >= NumHBlks) {
    *x = *y = 0;
    return;
  }
  const HBlkRect& r = HBlkList[block].rect;
  *x = (r.x0 + r.x1) / 2;
  *y = (r.y0 + r.y1) / 2;
}
