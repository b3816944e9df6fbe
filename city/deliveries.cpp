#include "city/deliveries.h"

#include "behaviour/house_places.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

namespace {

constexpr int32_t kTubeSite = 9;
constexpr int32_t kUncounted = 21;
constexpr uint8_t kFreeOfObjects = 0x10;
constexpr uint32_t kMarkerFrame = 0x44000F1;
constexpr int32_t kMarkerShown = 0xC000;
constexpr int32_t kHouseProducts = 27;

int32_t Before(int32_t i) { return i == 0 ? kDeliveryEntries - 1 : i - 1; }
int32_t After(int32_t i) { return i == kDeliveryEntries - 1 ? 0 : i + 1; }

// The entry the next order of the team goes into, or -1 when there is none; `*advance` tells
// whether the tail moves on past it.
int32_t FreeEntry(const TeamRecord& t, const DeliveryOrder* ring, bool* advance) {
  const int32_t tail = t.deliveryTail, head = t.deliveryHead;
  if (tail < 0 || tail >= kDeliveryEntries || head < 0 || head >= kDeliveryEntries) return -1;
  *advance = After(tail) != head;
  if (*advance) return tail;
  for (int32_t i = Before(tail); i != head; i = Before(i))
    if (ring[i].product < 0) return i;
  return -1;
}

// The rectangle of tiles x - cx < tx <= x, y - cy < ty <= y in map units.
bool InClearance(int32_t px, int32_t py, int32_t x, int32_t y, int32_t cx, int32_t cy) {
  return px >= 16 * (x - cx) + 16 && px < 16 * x + 16 && py >= 16 * (y - cy) + 16 &&
         py < 16 * y + 16;
}

// Moves a point inside the clearance west until it is outside.
void MoveOut(int32_t* px, int32_t py, int32_t x, int32_t y, int32_t cx, int32_t cy) {
  while (InClearance(*px, py, x, y, cx, cy)) *px -= 16;
}

// Clears the tiles behind the order of objects and moves the destinations of the characters
// heading for the site out of them.
void ClearBehind(const ProductType& p, int32_t x, int32_t y, HOUSE* site) {
  const int32_t cx = p.clearX, cy = p.clearY;
  for (int32_t ty = y - cy + 1; ty <= y; ++ty)
    for (int32_t tx = x - cx + 1; tx <= x; ++tx)
      if (tx >= 0 && ty >= 0 && tx < MapWidth && ty < MapHeight)
        MapFlags[ty * MapWidth + tx] &= static_cast<uint8_t>(~kFreeOfObjects);
  if (!site) return;
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get()) {
    if (o->destSite.get() != site || !InClearance(o->DestnX, o->DestnY, x, y, cx, cy)) continue;
    MoveOut(&o->DestnX, o->DestnY, x, y, cx, cy);
    MoveOut(&o->saDestX, o->saDestY, x, y, cx, cy);
  }
}

}  // namespace

int32_t QueueTeamDelivery(int32_t product, int32_t x, int32_t y, int32_t team) {
  if (product < 0 || product >= kProductTypeCount || team < 0 || team >= kDeliveryRings ||
      !DeliveryBuffers[team])
    return 0;
  TeamRecord& t = TeamData[team];
  DeliveryOrder* ring = DeliveryBuffers[team];
  bool advance = false;
  const int32_t entry = FreeEntry(t, ring, &advance);
  // A refused tube leaves the ring as it was.
  if (entry < 0 || (product == kTubeSite && NumTubeSites >= kMaxTubeSites)) return 0;
  if (advance) t.deliveryTail = After(entry);

  const ProductType& p = PRODUCTS[static_cast<size_t>(product)];
  HOUSE* site = FindSiteAt(16 * x, 16 * y);
  if (product == kTubeSite) {
    TubeList[NumTubeSites++] = {x, y, 0, team};
    const int32_t block = FindHBlk(x, y);
    if (block >= 0) ++HBlkList[block].deliveredPerTeam[team];
  } else if (product != kUncounted && site && p.countsAs >= 0 && p.countsAs < kHouseProducts) {
    ++site->products[p.countsAs];
  }
  if (p.clearX != 0 && p.clearY != 0) ClearBehind(p, x, y, site);

  ring[entry] = {product, x, y};
  ++t.productsOnOrder[product];
  ++t.deliveriesPending;
  if (p.intoHouse) {
    if (site) ++site->pendingDeliveries;
    return 1;
  }
  OPPN* marker = NewAnimOppnAt(16 * x, 16 * y, SeqEntryRef(SE_seqDeliveryMarker));
  if (marker) {
    marker->gfx = kMarkerFrame;
    marker->teamremap = team;
  }
  if (x >= 0 && y >= 0 && x < MapWidth && y < MapHeight)
    SpfxMap[y * MapWidth + x] =
        static_cast<uint16_t>(5 * DeliveryMarkerRow + team + (marker ? kMarkerShown : 0));
  return 1;
}
