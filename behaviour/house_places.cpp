/*
 * Turns a house record into points people can walk to, and picks destinations scattered around a
 * given spot. The door points rest on the sign and size of the type's door offset, while the gate
 * and kerb are found by stepping out from the door block along the facing. The random searches are
 * bounded and fall back on a fixed point, so they end even where no ground fits. Door points for a
 * null house are 0,0, whereas the garden and kerb searches treat a dying house as a fatal error.
 */
#include "behaviour/house_places.h"

#include <cstdlib>
#include <string>

#include "behaviour/person_internal.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/screen_buffers.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/oppn.h"
#include "world/tasks.h"

CityHooks CityCalls = {};

namespace {

constexpr int32_t kRedraws = 1000;        // draws of a search before it takes its stand-in
constexpr int32_t kDestSeries = 1000;     // a series looks at 999 points
constexpr int32_t kDestMisses = 100;      // the 101st miss ends the search
constexpr int32_t kFirstRadius = 48;

// The far edge of the front-corner tile.
int32_t CornerEdge(int32_t tile) { return tile * 16 + 15; }

int32_t Draw(int32_t n, bool local) {
  return static_cast<int32_t>(local ? LocalRandom(static_cast<uint32_t>(n))
                                    : SyncRandom(static_cast<uint32_t>(n)));
}

}  // namespace

// A range of 0 or less yields 0 without using up a random number.
int32_t SyncDraw(int32_t n) { return n > 0 ? static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(n))) : 0; }

void NullRecordFatal(const OPPN* person, const char* what) {
  std::string text = std::string("NULL ") + what;
  if (person && person->oppntype < kDummyType) text += " of " + TeamAndType(person);
  FatalErrorWith(text.c_str(), "");
}

// The sign tells which wall has the door, and 0 counts as the non-negative side. A null house or
// an unknown type also gives 0.
int32_t DoorOffsetOf(const HOUSE* house) {
  if (!house || house->type < 0 || house->type >= kHouseTypeCount) return 0;
  return HOUSES[static_cast<size_t>(house->type)].doorOffset;
}

// The point lies one unit outside the front-corner tile. For a house at 10,20 the edges are 175
// and 335: offset 6 gives 176,329 and offset -6 gives 169,336.
void GetDoorPoint(const HOUSE* house, int32_t* x, int32_t* y) {
  *x = *y = 0;
  if (!house) return;
  int32_t bx = CornerEdge(house->x);
  int32_t by = CornerEdge(house->y);
  int32_t o = DoorOffsetOf(house);
  if (o >= 0) {
    *x = bx + 1;
    *y = by - o;
  } else {
    *x = bx + o;
    *y = by + 1;
  }
}

// Shifts the door point by -4 to 4 along the wall, never away from it. A nonzero `local` draws
// from LocalRandom instead of SyncRandom.
void GetDoorPointRandom(const HOUSE* house, int32_t local, int32_t* x, int32_t* y) {
  *x = *y = 0;
  if (!house) return;
  int32_t r = Draw(9, local != 0);
  GetDoorPoint(house, x, y);
  if (DoorOffsetOf(house) >= 0)
    *y += r - 4;
  else
    *x += r - 4;
}

// Steps from the door along the facing to the first border block. If the walk leaves the map
// first, the door block stored beforehand is the answer.
void GateBlock(const HOUSE* house, int32_t* bx, int32_t* by) {
  int32_t x = house->doorX;
  int32_t y = house->doorY;
  int32_t f = house->facing & 3;
  *bx = x;
  *by = y;
  while (OnMap(x, y)) {
    if (BlockFlags(x, y) & kMapBorder) {
      *bx = x;
      *by = y;
      return;
    }
    x += kFacingDx[f];
    y += kFacingDy[f];
  }
}

void FindFrontGarden(const HOUSE* house, const char* caller, const OPPN* person, int32_t* x,
                     int32_t* y) {
  CheckNotNull(person, house, caller);
  if (house->state >= kHouseDying) {
    std::string text = std::string(caller) + " attempted to find FrontGarden of Dying House";
    if (person) text += " by " + TeamAndType(person);
    FatalErrorWith(text.c_str(), "");
  }
  int32_t px0 = house->plotX * 16;
  int32_t py0 = house->plotY * 16;
  // Widths of the strips between house and far plot edges, one block short. With plotX 20 and
  // house x 17, gx is 32 and px falls in 289 to 320.
  int32_t gx = 16 * (house->plotX - house->x) - 16;
  int32_t gy = 16 * (house->plotY - house->y) - 16;
  int32_t wx = 16 * (house->plotW1 - 1);
  int32_t wy = 16 * (house->plotD1 - 1);
  for (int32_t i = 0; i < kRedraws; ++i) {
    int32_t px, py;
    if (SyncRandom(2)) {
      px = px0 - SyncDraw(gx);
      py = py0 - SyncDraw(wy);
    } else {
      px = px0 - SyncDraw(wx);
      py = py0 - SyncDraw(gy);
    }
    if (BlockFlags(px >> 4, py >> 4) & (kMapBorder | kMapFree)) {
      *x = px;
      *y = py;
      return;
    }
  }
  // No draw hit border or free ground, so the door point serves.
  GetDoorPoint(house, x, y);
}

void FindKerbside(const HOUSE* house, int32_t* x, int32_t* y) {
  CheckNotNull(nullptr, house, "house in FindKerbside");
  if (house->state >= kHouseDying) FatalErrorWith("Attempt to find Kerbside of Dying House", "");
  int32_t f = house->facing & 3;
  // The kerb is expected exactly two blocks out from the door; the result is that block's centre.
  int32_t kx = house->doorX + 2 * kFacingDx[f];
  int32_t ky = house->doorY + 2 * kFacingDy[f];
  if (!(BlockFlags(kx, ky) & kMapOpen)) {
    char text[64];
    std::snprintf(text, sizeof text, "House at 0x%X,0x%X has no kerb", static_cast<unsigned>(kx),
                  static_cast<unsigned>(ky));
    FatalErrorWith(text, "");
  }
  *x = 16 * kx + 8;
  *y = 16 * ky + 8;
}

// `radius` carries the search from call to call. At 0 the exact point is used and the radius
// becomes 48; each later call draws within it and then widens it: 48, 54, 60, 66, 69. A null
// radius always gives the exact point.
void PickDestinationNear(OPPN* p, HOUSE* site, int32_t x, int32_t y, int32_t* radius,
                         int32_t anyGround) {
  int32_t r = radius ? *radius : 0;
  if (r == 0) {
    p->DestnX = x;
    p->DestnY = y;
    p->destSite.set(site);
    if (radius) *radius = kFirstRadius;
    return;
  }
  int32_t h = r / 2;
  int32_t px = x, py = y;
  bool found = false;
  for (int32_t misses = 0; !found && misses <= kDestMisses;) {
    int32_t tries = 0;
    for (;;) {
      px = x + SyncDraw(r) - h;
      py = y + SyncDraw(r) - h;
      if (++tries == kDestSeries) break;
      uint8_t flags = BlockFlags(px >> 4, py >> 4);
      if (!OnMap(px >> 4, py >> 4) || !(flags & kMapFree)) continue;
      // Buildable ground must belong to `site`; other free ground serves only without a site or
      // with `anyGround`.
      if (flags & kMapBuildable) {
        found = site && FindSiteAt(px, py) == site;
        if (found) p->destSite.set(site);
      } else {
        found = !site || anyGround;
        if (found) p->destSite.set(nullptr);
      }
      break;
    }
    // Reached only when a whole series found no free ground, so further series are not tried.
    if (tries == kDestSeries) break;
    if (!found) ++misses;
  }
  if (!found) {
    px = x;
    py = y;
    p->destSite.set(FindSiteAt(x, y));
  }
  p->DestnX = px;
  p->DestnY = py;
  r += r <= 60 ? 6 : 3;
  if (radius) *radius = r;
}

// Either output may be null. The shift rounds the middle down: 3 and -6 give -2.
void DiffAndMid(int32_t a, int32_t b, int32_t* difference, int32_t* middle) {
  if (difference) *difference = a - b;
  if (middle) *middle = (a + b) >> 1;
}
