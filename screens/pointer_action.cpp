// The order a right click on the map would give under the pointer, worked out every frame while
// no button has chosen one.
#include <cstdlib>

#include "behaviour/house_places.h"
#include "platform/game_globals.h"
#include "screens/character_walk.h"
#include "screens/game_events.h"
#include "screens/map_click.h"
#include "screens/screen_state.h"
#include "world/maps.h"
#include "world/selection.h"
#include "world/team_data.h"

namespace {

using namespace charwalk;

constexpr uint32_t kHoldsOthers = 0x100;   // flags2
constexpr uint32_t kCanFetch = 0x400;      // flags2
constexpr uint32_t kNoPick = 0x80;         // flags2
constexpr uint32_t kFetchable = 0x800;     // flags2
constexpr uint32_t kOwnFetchable = 0x1000; // flags2
constexpr uint32_t kArmed = 0x2;           // flags
constexpr uint32_t kCanBeHit = 0x4;
constexpr uint32_t kHittableOwn = 0x200;
constexpr uint32_t kTakesOver = 0x8000;
// Both bits must be set in a house's flags: HouseUnderPointer compares the masked value with the
// whole mask.
constexpr int32_t kTakeOverHouse = 0x4000 | 0x2000000;
constexpr int32_t kGangster = 2;
constexpr int32_t kReach = 32;

// The flags of the tile at a world position, 16 units to a tile, so x 100 falls in tile 6; 0
// without a flag map or off the map.
uint8_t TileFlagsAt(int32_t mx, int32_t my) {
  const int32_t tx = mx >> 4, ty = my >> 4;
  return MapFlags && OnMap(tx, ty) ? MapFlags[ty * MapWidth + tx] : 0;
}

void HouseUnderPointer(int32_t mx, int32_t my) {
  const HOUSE* house = FindSiteAt(mx, my);
  if (!house || house->owner == MyTeam || house->owner == 0 || !TeamData) return;
  uint32_t guard = 0;
  // The guard count ends the walk after kOppnSlots members even if the chain loops. A gangster
  // settles the order as -6 at once, over a -8 that an earlier member left.
  for (OPPN* m = TeamData[MyTeam].members.get(); m && guard < kOppnSlots; m = m->nextteam.get(), ++guard) {
    if ((m->flags2 & kHoldsOthers) || !m->sqf_selected || m->htk == 0 || !(m->flags & kTakesOrders)) continue;
    if (m->oppntype == kGangster) {
      CurrFunction = -6;
      return;
    }
    if ((m->flags & kTakesOver) && (house->flags & kTakeOverHouse) == kTakeOverHouse) CurrFunction = -8;
  }
}

}  // namespace

void GetPointerAction() {
  PointerTarget = nullptr;
  // A positive value is an order already chosen by a button and is left alone; the values set
  // below are 0 or negative, so the next frame works them out again.
  if (CurrFunction > 0) return;
  CurrFunction = 0;
  if (NumSelected == 0) return;
  if (NumSelected == 1 && CurrOppn && (CurrOppn->flags & kUndesirable)) {
    if ((CurrOppn->actioncode & 0x300) || CurrOppn->teamno != MyTeam || CurrOppn->htk == 0) return;
    CurrFunction = -7;
    return;
  }
  CurrFunction = -1;
  int32_t mx = 0, my = 0;
  ScreenToMap(0, 0, &mx, &my);
  // A house tile ends the search here: -1 stays unless HouseUnderPointer changes it, and no person
  // or object is considered.
  if (TileFlagsAt(mx, my) & kMapHouse) {
    HouseUnderPointer(mx, my);
    return;
  }
  bool armed = false;
  ForEachCharacter([&](OPPN* p) {
    if (p->sqf_selected && p->htk != 0 && (p->flags & (kTakesOrders | kArmed)) == (kTakesOrders | kArmed)) armed = true;
  });
  // Shared by both searches: each hit lowers it, so only something strictly nearer can replace the
  // order. With a target 10 away, an object at 4 + 5 = 9 turns -2 into -9; one at 10 doesn't.
  int32_t bound = kReach;
  if (armed) {
    ForEachCharacter([&](OPPN* p) {
      if (p->htk == 0 || !(p->flags & kCanBeHit) || p->sqf_inhouse) return;
      if (p->teamno == MyTeam && (!(p->flags & kHittableOwn) || p->sqf_selected)) return;
      const int32_t d = std::abs(p->xpos - mx) + std::abs(p->ypos - my);
      if (d < bound) {
        bound = d;
        CurrFunction = -2;
      }
    });
  }
  const OPPN* c = CurrOppn;
  if (NumSelected != 1 || !c || c->htk == 0 || c->teamno != MyTeam || !(c->flags2 & kCanFetch) || (c->flags2 & kHoldsOthers))
    return;
  // Walks from the second node and stops before the last one.
  for (OPPN* o = OppnList ? OppnList->next.get() : nullptr; o && o->next; o = o->next.get()) {
    if ((o->flags & OF_LOCAL) || (o->flags2 & kNoPick)) continue;
    if (!(o->flags2 & kFetchable) && !(o->teamno == MyTeam && (o->flags2 & kOwnFetchable))) continue;
    const int32_t dx = std::abs(o->xpos - mx), dy = std::abs(o->ypos - my);
    if (dx >= kReach || dy >= kReach || !(TileFlagsAt(o->xpos, o->ypos) & kMapFree) || dx + dy >= bound) continue;
    bound = dx + dy;
    PointerTarget = o;
    CurrFunction = -9;
  }
}
