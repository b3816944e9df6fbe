// The Council's road workers: one paves the border ring of every claimed estate cell by cell,
// a second the three-cell road round it; and the removal of sold Council houses.
#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "city/daily_checks.h"
#include "city/entering.h"
#include "city/estates.h"
#include "city/people.h"
#include "city/tenants.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kArrived = 15;         // activity: the road list reached its cell
constexpr uint32_t kCouncilWorker2 = 0x8;
constexpr uint32_t kListed = 0x80, kHeld = 0x200000;
constexpr int32_t kRoadWidth = 3;
constexpr int32_t kRoadBrush = 9;
constexpr int32_t kSold2 = 0x100000;

struct Cell {
  int32_t x, y;
};

// Cell `c` (1-based) of the border ring, and its side 1..4 (0 past the end); `corner` when it is
// the side's last cell.
Cell BorderCell(const HBlkRect& r, int32_t c, int32_t* side, bool* corner) {
  // These are steps between corners, so each corner belongs to the side that ends in it. For x
  // 10..14, y 20..23, h is 3 and w is 4: cell 1 is (14, 21), cell 3 the corner (14, 23), cell 4
  // (13, 23), and cell 14, the last, is the corner (14, 20).
  const int32_t h = r.y1 - r.y0, w = r.x1 - r.x0;
  *corner = false;
  if (c >= 1 && c <= h) {
    *side = 1;
    *corner = c == h;
    return {r.x1, r.y0 + c};
  }
  // The cells of the finished side are taken off, so c counts from 1 again on the next side.
  c -= h;
  if (c >= 1 && c <= w) {
    *side = 2;
    *corner = c == w;
    return {r.x1 - c, r.y1};
  }
  c -= w;
  if (c >= 1 && c <= h) {
    *side = 3;
    *corner = c == h;
    return {r.x0, r.y1 - c};
  }
  c -= h;
  if (c >= 1 && c <= w) {
    *side = 4;
    *corner = c == w;
    return {r.x0 + c, r.y0};
  }
  *side = 0;
  return {0, 0};
}

// Cell `c` (1-based) of the road round the block: four strips three cells wide, each with the
// corner after it, laid in rows of three that turn at each end; false past the end.
bool RoadCell(const HBlkRect& r, int32_t c, Cell* cell) {
  if (c < 1) return false;
  const int32_t idx = c - 1, row = idx / kRoadWidth, j = idx % kRoadWidth;
  // Odd rows run backwards, so the worker steps to a neighbouring cell at the end of a row: cells
  // 1 to 3 have k = 0, 1, 2 and cells 4 to 6 have k = 2, 1, 0.
  const int32_t k = (row & 1) ? kRoadWidth - 1 - j : j;  // serpentine
  // Each strip is as long as its side in cells plus three for the corner. A block of 5 by 4 cells
  // has h = 7 and w = 8, which makes 30 rows or 90 cells, the total RunPaver works out for itself.
  const int32_t h = r.y1 - r.y0 + 1 + kRoadWidth, w = r.x1 - r.x0 + 1 + kRoadWidth;
  int32_t n = row;
  if (n < h) {
    *cell = {r.x1 + 1 + k, r.y0 + n};
    return true;
  }
  n -= h;
  if (n < w) {
    *cell = {r.x1 - n, r.y1 + 1 + k};
    return true;
  }
  n -= w;
  if (n < h) {
    *cell = {r.x0 - 1 - k, r.y1 - n};
    return true;
  }
  n -= h;
  if (n < w) {
    *cell = {r.x0 + n, r.y0 - 1 - k};
    return true;
  }
  return false;
}

uint8_t FlagsAt(Cell c) { return MapFlags[c.y * MapWidth + c.x]; }

HOUSE* CouncilHQ() { return TeamData ? TeamData[kTeamCouncil].hq.get() : nullptr; }

// Without a Council headquarters the worker keeps the task it has.
void SendHome(OPPN* p) {
  HOUSE* hq = CouncilHQ();
  if (!hq) return;
  StartTask(p, 0, ListWalkAway);
  GetDoorPointRandom(hq, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(hq);
}

void SendTo(OPPN* p, Cell c) {
  StartTask(p, 0, ListPave);
  // The destination is the middle of the tile in map units, 16 to a tile; RunPaver gets the tile
  // back with a shift: tile 5 becomes 88, and 88 >> 4 is 5.
  p->DestnX = 16 * c.x + 8;
  p->DestnY = 16 * c.y + 8;
}

bool Ready(const OPPN* p) {
  return p->id != 0 && p->htk > 0 && !p->sqf_interrupted && (p->flags & kListed) && !(p->flags & kHeld) &&
         p->activity == kArrived;
}

// One of the two pavers of a block; `border` the ring, else the road.
void RunPaver(HBlk& b, bool border) {
  // The block keeps the whole state of the work: the worker, the number of the cell last handed
  // out and the tile meant for it. One call lays at most one tile and then sends the worker to the
  // next cell that still needs one.
  OppnRef& worker = border ? b.pavingWorker : b.roadWorker;
  int32_t& count = border ? b.pavingCount : b.roadCount;
  // Zero or less means the border work has not been started, -1 that this worker's round is
  // finished.
  if (b.borderState <= 0 || count == -1) return;
  bool sendOn = false;
  OPPN* p = worker.get();
  if (p && p->id == 0) p = nullptr;
  if (!p) {
    p = SpawnAtTownHall(kCharWorker);
    // When nobody can be spawned the count stays as it is, and the next call tries again.
    if (!p) return;
    p->flags2 |= kCouncilWorker2;
    SetTool(p, kToolJack);
    worker.set(p);
    sendOn = true;
  } else if (Ready(p)) {
    // ClearRectOfOppns sets this mark when it pushes a destination away. The worker is then not at
    // its cell, so nothing is laid and the count goes back one: 7 becomes 6, and the search below
    // starts at 7 again.
    if (!p->sqf_destmoved) {
      const Cell c{p->DestnX >> 4, p->DestnY >> 4};
      if (OnMap(c.x, c.y)) {
        if (border) ChangeBorderCell(c.x, c.y, b.pavingTile);
        else {
          MapTiles[c.y * MapWidth + c.x] = static_cast<uint16_t>(b.pavingTile);
          MapFlags[c.y * MapWidth + c.x] |= kMapBuilt;
        }
        // The tile is read back from the map because ChangeBorderCell may have written another one
        // than pavingTile.
        RedrawMapBlock(MapTiles[c.y * MapWidth + c.x], c.x, c.y, 1, 0);
      }
    } else {
      p->sqf_destmoved = 0;
      --count;
    }
    sendOn = true;
  }
  if (!sendOn) return;
  // Clearing the activity keeps Ready false until the worker has arrived again, so one arrival
  // lays one tile.
  p->activity = 0;
  const HBlkRect& r = b.rect;
  const int32_t cells = border ? 2 * (r.y1 - r.y0) + 2 * (r.x1 - r.x0)
                               : kRoadWidth * 2 * ((r.y1 - r.y0) + (r.x1 - r.x0) + 2 + 2 * kRoadWidth);
  if (count < 0 || count > cells) count = cells;  // a damaged counter ends the work
  for (++count; count <= cells; ++count) {
    if (border) {
      int32_t side = 0;
      bool corner = false;
      const Cell c = BorderCell(r, count, &side, &corner);
      // The map test comes first because FlagsAt does not check its cell. Ring cells already built
      // are passed over without a walk.
      if (!OnMap(c.x, c.y) || (FlagsAt(c) & (kMapBorder | kMapBuilt)) != kMapBorder) continue;
      // The tile is chosen now and laid on arrival. The corner ending side 4 takes ring tile 0,
      // its other cells 16 to 19, as in MarkEstateBorder.
      b.pavingTile = corner ? RingTile(b.variant, side % 4)
                            : RingTile(b.variant, 4 * side + SyncDraw(4));
      SendTo(p, c);
      return;
    }
    Cell c{};
    RoadCell(r, count, &c);
    if (!OnMap(c.x, c.y) || (FlagsAt(c) & (kMapOpen | kMapBuilt)) != kMapOpen) continue;
    const uint16_t overlay = SpfxMap[c.y * MapWidth + c.x];
    // An overlay value in this range carries its own tile number, which goes before the road
    // brush.
    b.pavingTile = overlay >= kOverlayCode && overlay < kOverlayShown
                       ? overlay - kOverlayCode
                       : BrushTileAt(BrushPointers[kRoadBrush], c.x, c.y);
    SendTo(p, c);
    return;
  }
  count = -1;
  // A claimed block goes from 1 to 2 here, the state for a paved ring; the road worker leaves the
  // state alone.
  if (border) ++b.borderState;
  SendHome(p);
}

void EachBlock(void (*fn)(HBlk&)) {
  if (!HBlkList || !MapFlags) return;
  for (int32_t i = 0; i < NumHBlks; ++i) fn(HBlkList[i]);
}

}  // namespace

void Chk_HBlkWorkers() {
  EachBlock([](HBlk& b) { RunPaver(b, true); });
}

void Chk_HBlkWorkers2() {
  EachBlock([](HBlk& b) { RunPaver(b, false); });
}

void Chk_SoldHouses() {
  if (!HBlkList || !pHouseList) return;
  HOUSE* hq = CouncilHQ();
  if (!hq) return;
  for (int32_t i = 0; i < NumHBlks; ++i) {
    HBlk& b = HBlkList[i];
    OPPN* w = b.removalWorker.get();
    if (w && w->id == 0) w = nullptr;
    // A worker bound for anywhere but the headquarters is still busy, so a block has one removal
    // under way at a time.
    if (w && w->destSite.get() != hq) continue;
    HOUSE* sold = FirstHouse([&](const HOUSE* h) {
      return h->hblk == i && h->owner == kTeamCouncil && h->state <= 5 && (h->flags2 & kSold2) &&
             GameTime - h->saleDay > SellTimeToRemove;
    });
    if (!sold) continue;
    if (!w) {
      w = SpawnAtTownHall(kCharFixer);
      b.removalWorker.set(w);
    }
    StartTask(w, 0, ListDemolish);
    // A facing outside 0..3 would index past the step tables, so it counts as 0.
    const int32_t f = sold->facing >= 0 && sold->facing < 4 ? sold->facing : 0;
    // The worker stands one tile in front of the door: with doorX 10 and a step of 1 the target is
    // 160 + 8 + 16 = 184, the middle of tile 11.
    w->DestnX = 16 * sold->doorX + 8 + 16 * kFacingDx[f];
    w->DestnY = 16 * sold->doorY + 8 + 16 * kFacingDy[f];
    w->targetSite.set(sold);
  }
}
