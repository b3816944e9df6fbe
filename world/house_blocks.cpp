/*
 * Finds the house block under a tile and lays out the four-point patrol route of a police record
 * round its beacon. The block and police lists are globals that start null, and FindHBlk's result
 * indexes HBlkList. UpdatePoliceRecord turns the beacon's map position into a tile, picks four
 * tiles by route kind and stores them in map units.
 */
#include "world/house_blocks.h"

#include "world/maps.h"
#include "world/oppn.h"

HBlk* HBlkList = nullptr;
int32_t NumHBlks = 0;
PoliceRecord* PoliceList = nullptr;

int32_t HBlkNameText(int32_t block) {
  return HBlkList && block >= 0 && block < NumHBlks ? HBlkList[block].nameText : 0;
}

int32_t FindHBlk(int32_t x, int32_t y) {
  for (int32_t i = 0; i < NumHBlks; ++i) {
    const HBlkRect& r = HBlkList[i].rect;
    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return i;
  }
  return -1;
}

namespace {
constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};
}  // namespace

void UpdatePoliceRecord(int32_t index) {
  if (!PoliceList || index < 0 || index >= kPoliceRecords) return;
  PoliceRecord& p = PoliceList[index];
  const OPPN* beacon = p.beacon.get();
  if (!beacon) return;
  p.routeLength = 4;
  const int32_t bx = beacon->xpos / 16, by = beacon->ypos / 16;
  auto setPoint = [&](int i, int32_t tx, int32_t ty) {
    // Stores the tile's centre: tile 10 gives 10 * 16 + 8 = 168.
    p.routeX[i] = static_cast<uint16_t>(tx * 16 + 8);
    p.routeY[i] = static_cast<uint16_t>(ty * 16 + 8);
  };
  if (p.routeKind == 0) {
    int32_t b = FindHBlk(bx, by);
    if (b < 0) return;
    const HBlkRect& r = HBlkList[b].rect;
    setPoint(0, r.x1, r.y1);
    setPoint(1, r.x0, r.y1);
    setPoint(2, r.x0, r.y0);
    setPoint(3, r.x1, r.y0);
  } else if (p.routeKind == 1) {
    // Free tiles, at most 3, one after another from the beacon in direction d.
    auto reach = [&](int32_t d) {
      int32_t n = 0;
      while (n < 3) {
        int32_t x = bx + (n + 1) * kDx[d], y = by + (n + 1) * kDy[d];
        if (!OnMap(x, y) || !(MapFlags[y * MapWidth + x] & kMapFree)) break;
        ++n;
      }
      return n;
    };
    // A blocked direction has reach 0 and leaves its point on the beacon's tile.
    setPoint(0, bx - reach(2), by);
    setPoint(1, bx, by - reach(3));
    setPoint(2, bx + reach(0), by);
    setPoint(3, bx, by + reach(1));
  }
}
