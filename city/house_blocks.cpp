/*
 * Finds the rectangles that border cells enclose in the map's flag layer, records each as a house
 * block and links it to its neighbours on four sides. CreateHouseBlocks drives the work: it frees
 * the old lists, allocates new ones, scans for corners, looks for neighbours once all blocks are
 * known, and recodes the flags last. That order matters, because the scan and the neighbour search
 * read MapFlags as loaded, while RecodeFlags overwrites it in place.
 */
#include "city/house_blocks.h"

#include <cstring>

#include "city/maps.h"
#include "platform/balance_file.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "world/oppn.h"

namespace {

// Directions 0 to 3 are +x, +y, -x and -y, so (d + 1) & 3 and (d + 3) & 3 lie at right angles to
// d.
constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};
constexpr int32_t kNeighbourSteps = 32;

bool Border(int32_t x, int32_t y) { return (MapFlags[y * MapWidth + x] & kMapBorder) != 0; }

bool InRect(const HBlkRect& r, int32_t x, int32_t y) {
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

bool InsideAnyBlock(int32_t x, int32_t y) {
  for (int32_t i = 0; i < NumHBlks; ++i)
    if (InRect(HBlkList[i].rect, x, y)) return true;
  return false;
}

// The rectangle whose top-left corner is (x, y), or false.
bool MeasureRect(int32_t x, int32_t y, HBlkRect& r) {
  // Each walk follows its edge until a border cell turns inward, which marks the far corner, or
  // until the border breaks off; the checks below then reject an open side.
  int32_t x1 = x + 1;
  while (x1 < MapWidth && Border(x1, y) && !Border(x1, y + 1)) ++x1;
  int32_t y1 = y + 1;
  while (y1 < MapHeight && Border(x, y1) && !Border(x + 1, y1)) ++y1;
  if (x1 >= MapWidth || y1 >= MapHeight) return false;
  // Corners must lie at least 6 apart: x 10 and x1 16 leave 5 interior columns.
  if (x1 - x <= 5 || y1 - y <= 5) return false;
  for (int32_t i = x; i <= x1; ++i)
    if (!Border(i, y1)) return false;
  for (int32_t j = y; j <= y1; ++j)
    if (!Border(x1, j)) return false;
  r = {x, y, x1, y1};
  return true;
}

void AddBlock(const HBlkRect& r) {
  if (NumHBlks >= kMaxHBlks) FatalError("Too Many HouseBlocks in MAP", 0);
  HBlk& b = HBlkList[NumHBlks++];
  b.number = NumHBlks;
  b.rect = r;
  // Border cells are not counted: x 10..20 and y 30..42 give 9 * 11 = 99 tiles.
  b.area = (r.x1 - r.x0 - 1) * (r.y1 - r.y0 - 1);
  b.variant = static_cast<int32_t>(SyncRandom(2));
  b.nameText = CurrentMap ? CurrentMap->firstEstateText + b.number - 1 : 0;
  b.owner = -1;
  b.price = b.area * EstateCostPerTile;
}

// The block beyond side `d` of block `b` within 32 tiles, read from the file's interior marks.
int32_t FindNeighbour(const HBlk& b, int32_t d) {
  const HBlkRect& r = b.rect;
  int32_t sx, sy, span;
  switch (d) {
    case 0: sx = r.x1 + 4, sy = (r.y0 + r.y1) / 2, span = r.y1 - r.y0; break;
    case 1: sx = (r.x0 + r.x1) / 2, sy = r.y1 + 4, span = r.x1 - r.x0; break;
    case 2: sx = r.x0 - 4, sy = (r.y0 + r.y1) / 2, span = r.y1 - r.y0; break;
    default: sx = (r.x0 + r.x1) / 2, sy = r.y0 - 4, span = r.x1 - r.x0; break;
  }
  // Each step outward fans out from the middle, alternating sides: u 2 looks one tile towards side
  // d + 1, u 3 one tile the other way. The first buildable cell decides the answer.
  for (int32_t s = 0; s < kNeighbourSteps; ++s)
    for (int32_t u = 0; u < span; ++u) {
      int32_t side = (u & 1) ? (d + 3) & 3 : (d + 1) & 3;
      int32_t px = sx + s * kDx[d] + (u / 2) * kDx[side];
      int32_t py = sy + s * kDy[d] + (u / 2) * kDy[side];
      if (OnMap(px, py) && (MapFlags[py * MapWidth + px] & kMapBuildable)) return FindHBlk(px, py);
    }
  return -1;
}

void RecodeFlags() {
  const int32_t cells = MapWidth * MapHeight;
  for (int32_t i = 0; i < cells; ++i) {
    uint8_t f = MapFlags[i];
    uint8_t low = f & 0x07;
    if (low == 0)
      MapFlags[i] = 0;
    else
      MapFlags[i] = static_cast<uint8_t>((f & kMapBuilt) | ((low & kMapBorder) ? 0x12 : 0x11));
  }
  for (int32_t i = 0; i < NumHBlks; ++i) {
    const HBlkRect& r = HBlkList[i].rect;
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) MapFlags[y * MapWidth + x] &= ~kMapOpen;
  }
  // The outermost rows and columns are skipped so that the 3 by 3 neighbourhood stays inside the
  // layer. This pass leaves kMapFree unchanged, so the scan order has no effect.
  for (int32_t y = 1; y < MapHeight - 1; ++y)
    for (int32_t x = 1; x < MapWidth - 1; ++x) {
      if (MapFlags[y * MapWidth + x] & kMapFree) continue;
      for (int32_t ny = y - 1; ny <= y + 1; ++ny)
        for (int32_t nx = x - 1; nx <= x + 1; ++nx) {
          uint8_t& n = MapFlags[ny * MapWidth + nx];
          if (n & kMapFree) n |= kMapNearVoid;
        }
    }
}

}  // namespace

void FreeHouseBlocks() {
  if (HBlkList) MemFree(HBlkList, kHBlkListBytes);
  if (PoliceList) MemFree(PoliceList, kPoliceListBytes);
  HBlkList = nullptr;
  PoliceList = nullptr;
  NumHBlks = 0;
}

void CreateHouseBlocks() {
  FreeHouseBlocks();
  HBlkList = static_cast<HBlk*>(MemAlloc(kHBlkListBytes, "estate buffers"));
  if (!HBlkList) FatalError("Not enough memory for estate buffers", 0);
  PoliceList = static_cast<PoliceRecord*>(MemAlloc(kPoliceListBytes, "Police buffers"));
  if (!PoliceList) FatalError("Not enough memory for Police buffers", 0);
  for (int32_t i = 0; i < kPoliceRecords; ++i) PoliceList[i].team = -1;

  for (int32_t y = 0; y < MapHeight - 1; ++y)
    for (int32_t x = 0; x < MapWidth - 1; ++x) {
      if (!Border(x, y) || !Border(x + 1, y) || !Border(x, y + 1) || InsideAnyBlock(x, y))
        continue;
      HBlkRect r;
      if (MeasureRect(x, y, r)) AddBlock(r);
    }

  for (int32_t i = 0; i < NumHBlks; ++i)
    for (int32_t d = 0; d < 4; ++d) HBlkList[i].neighbours[d] = FindNeighbour(HBlkList[i], d);

  RecodeFlags();
}

