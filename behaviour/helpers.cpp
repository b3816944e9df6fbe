// Helpers the person program and its neighbours share: the protected house a gangster guards,
// the guard dog, the kennel cell, random walkable points and the dispatch of repairs.
#include "behaviour/callbacks.h"

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "world/characters.h"
#include "world/fighting.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace {

constexpr int32_t kHouseHasDog = 0x10;       // flags2
constexpr int32_t kDogAfterDeath = 30;       // days without a new dog after the last one died
constexpr int32_t kDogTask = 11;
constexpr int32_t kDogReach = 16;
constexpr int32_t kPointDraws = 1000;        // draws before the start point serves
constexpr int32_t kRepairable = 0x10000000;  // flags: repaired by fixers
constexpr int32_t kBeingRepaired = 0x1000;
constexpr int32_t kRepairBarred = 0x2000;
constexpr int32_t kRepairedAtOnce = 0x400000;
constexpr uint32_t kGuard = 544;

// The first Dog on the lists of characters whose grounds are `house`.
OPPN* DogOf(const HOUSE* house) {
  uint32_t guard = 0;
  // The record whose nextchar is null ends the list and is not examined itself.
  for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar && guard < kGuard;
       c = c->nextchar.get(), ++guard)
    if (c->oppntype == kCharDog && c->id != 0 && c->currSite.get() == house) return c;
  return nullptr;
}

// Sets the dog on the intruder: it closes in on it.
void SetOn(OPPN* dog, OPPN* intruder) {
  dog->stopRange = kDogReach;
  SetDestOppn(dog, intruder);
  dog->DestnX = intruder->xpos;
  dog->DestnY = intruder->ypos;
}

// Whole percent, rounded down: 150 of 400 gives 37. The product is taken in 64 bits so it cannot
// overflow, and a house with no maximum counts as undamaged.
int32_t Percent(const HOUSE* h) {
  return h->maxStrength > 0 ? static_cast<int32_t>(int64_t{h->strength} * 100 / h->maxStrength)
                            : 100;
}

}  // namespace

HOUSE* GetFirstProtected(int32_t team) {
  if (!ValidTeam(team) || team >= kTeamRecords) return nullptr;
  return LiveHouse(TeamData[team].firstProtected);
}

// Scans the plot row by row and takes the first block whose overlay is a dog kennel. The point is
// 0,0 whenever the result is 0.
int32_t FindHouseObjectCell(HOUSE* house, int32_t* x, int32_t* y) {
  *x = *y = 0;
  if (!house || house->products[kProductDogKennel] <= 0x0F) return 0;
  const int32_t row = PRODUCTS[kProductDogKennel].spfxRow;
  for (int32_t cy = house->plotY - house->plotD1; cy <= house->plotY; ++cy)
    for (int32_t cx = house->plotX - house->plotW1; cx <= house->plotX; ++cx) {
      if (!OnMap(cx, cy)) continue;
      // The shown offset comes off first, so both forms of an overlay compare alike. A row spans
      // five values: row 3 matches 15 to 19.
      int32_t v = SpfxMap[cy * MapWidth + cx];
      if (v >= kOverlayShown) v -= kOverlayShown;
      if (v < kOverlayHouse && v / 5 == row) {
        *x = cx * 16 + 4;
        *y = cy * 16 + 16;
        return 1;
      }
    }
  return 0;
}

// Returns 1 only when a dog was set on the intruder. A house flagged as having a dog uses the
// caller's `dog` or looks it up; otherwise a new one is made at the kennel.
int32_t SendDogOut(HOUSE* house, OPPN* intruder, OPPN* dog) {
  if (!house || !intruder) return 0;
  if (house->flags2 & kHouseHasDog) {
    if (!dog) dog = DogOf(house);
    // A dog that already has a target keeps it.
    if (!dog || dog->destOppn) return 0;
    StartTask(dog, kDogTask, ListDogChase);
    SetOn(dog, intruder);
    return 1;
  }
  // Zero means no death on record. After a death on day 100 the house is refused through day 129
  // and served again on day 130.
  if (house->lastDogDeath != 0 && GameTime - house->lastDogDeath < kDogAfterDeath) return 0;
  int32_t x = 0, y = 0;
  if (!FindHouseObjectCell(house, &x, &y) || !LifeCalls.createOppn) return 0;
  OPPN* made = LifeCalls.createOppn(house->owner, kCharDog, x, y);
  if (!made) return 0;
  made->owner.set(house);
  StartTask(made, kDogTask, ListDogWake);
  // Set only once the dog exists, so a failed creation leaves the house able to try again.
  house->flags2 |= kHouseHasDog;
  SetOn(made, intruder);
  return 1;
}

// Draws a walkable point whose offset on each axis is at least `min` in size. With min 32 and max
// 96, d runs from -64 to 63, giving offsets of -96 to -33 or 32 to 95. Returns the site there, or
// null when the ground is not buildable.
HOUSE* RandomPointNear(int32_t x, int32_t y, int32_t min, int32_t max, int32_t* ox, int32_t* oy) {
  const int32_t range = max - min;
  auto offset = [&] {
    int32_t d = SyncDraw(2 * range) - range;
    return d >= 0 ? d + min : d - min;
  };
  int32_t px = x, py = y;
  for (int32_t i = 0; i < kPointDraws; ++i) {
    const int32_t dx = offset();
    const int32_t dy = offset();
    if (x + dx >= 0 && y + dy >= 0 && (BlockFlags((x + dx) >> 4, (y + dy) >> 4) & kMapFree)) {
      px = x + dx;
      py = y + dy;
      break;
    }
  }
  *ox = px;
  *oy = py;
  return px >= 0 && py >= 0 && (BlockFlags(px >> 4, py >> 4) & kMapBuildable) ? FindSiteAt(px, py)
                                                                               : nullptr;
}

// Sends p to the weakest house of its own team in the block that is complete, repairable and below
// half strength: 49 of 100 qualifies, 50 does not. On equal percentages the first one met wins.
void RepairWorstHouse(OPPN* p, int32_t block, HOUSE* skip) {
  if (p->htk <= 0 || !HBlkList || block < 0 || block >= NumHBlks) return;
  HOUSE* first = HBlkList[block].houses.get();
  HOUSE* worst = nullptr;
  int32_t worstPercent = 0;
  uint32_t guard = 0;
  for (HOUSE* h = first; h && guard < kHouseSlots; ++guard) {
    if (h != skip && h->id != 0 && h->owner == p->teamno && h->state == kHouseComplete &&
        (h->flags & kRepairable) && !(h->flags & (kBeingRepaired | kRepairBarred)) &&
        int64_t{h->strength} * 2 < h->maxStrength) {
      const int32_t percent = Percent(h);
      if (!worst || percent < worstPercent) {
        worst = h;
        worstPercent = percent;
      }
    }
    h = h->nextInBlock.get();
    // The block's houses form a ring, so meeting the first again ends the walk.
    if (h == first) break;
  }
  if (!worst) return;
  StartTask(p, 0, ListRepair);
  GetDoorPointRandom(worst, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(worst);
  // Marks the house as taken, so later calls pass over it.
  worst->flags |= kBeingRepaired;
  // The speed depends on the skipped house's flag, not on the chosen house.
  if (skip && (skip->flags & kRepairedAtOnce)) SetFastSpeed(p);
}
