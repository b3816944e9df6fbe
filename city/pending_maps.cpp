// Placeholders for the map loader: the level builds no house, the view stays where it is, and a
// disabled estate loses the flags of its interior as it will.
#include "city/estates.h"

#include "world/house_blocks.h"
#include "city/maps.h"

void CreateHouseList() {}

void DisableEstate(int32_t block) {
  if (block < 0 || block >= NumHBlks) return;
  const HBlkRect& r = HBlkList[block].rect;
  for (int32_t y = r.y0 + 1; y < r.y1; ++y)
    for (int32_t x = r.x0 + 1; x < r.x1; ++x) MapFlags[y * MapWidth + x] = 0;
}

void CentreViewOnEstate(int32_t) {}
