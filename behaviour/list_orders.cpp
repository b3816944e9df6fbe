// The orders to a list of persons: Move, Flee, ReturnHome, Wait, Attack and AttackHouse. Each
// names its destination or target first; when that is stale the order does nothing. Otherwise
// every listed person that is alive and takes orders is acted on, its status text cleared.
#include "behaviour/action_lists.h"
#include "behaviour/fighting.h"
#include "behaviour/house_places.h"
#include "behaviour/orders_internal.h"
#include "behaviour/people_commands.h"
#include "behaviour/person_internal.h"
#include "platform/balance.h"
#include "world/characters.h"
#include "world/tasks.h"

namespace {

constexpr int32_t kAttackRadius = 48;
constexpr uint32_t kFrontGardenOrder = 0x8000;  // AttackHouse order flags

// Calls order(p) for each listed person that is alive and takes orders. With `clearIdle` the
// status text of the living that take no orders is cleared as well.
template <typename Fn>
void ForEachOrdered(const CommandWords& w, int32_t at, bool clearIdle, Fn order) {
  ForEachListed(w, at, [&](OPPN* p) {
    if (!p || p->htk == 0) return;
    if (!(p->flags & OF_TAKESORDERS)) {
      if (clearIdle) p->oppnmesstoken = 0;
      return;
    }
    p->oppnmesstoken = 0;
    order(p);
  });
}

// Move and Flee: house index (kNoHouse none) and id, x, y, direct flag, the list. False when
// a house is named and is stale or dying.
bool ReadDestination(const CommandWords& w, HOUSE** house) {
  *house = w[0] == kNoHouse ? nullptr : OrderStandingHouse(w, 0);
  return w[0] == kNoHouse || *house;
}

void MoveOrFlee(const CommandWords& w, bool flee) {
  HOUSE* house;
  if (!ReadDestination(w, &house)) return;
  const int32_t x = w[2], y = w[3];
  const bool direct = w[4] != 0;
  int32_t radius = 0;
  ForEachOrdered(w, 5, true, [&](OPPN* p) {
    if (!direct) {
      PickDestinationNear(p, house, x, y, &radius, 0);
      StartTask(p, 0, (p->flags2 & OF2_HOLDS) ? ListWalkDropping : ListWalkTo);
      p->destSite.set(house);
      return;
    }
    if (house && p->sqf_inhouse && p->currSite.get() == house) {
      // Already there: one with something to do goes on inside, an idle one stays.
      if (!p->subactionList) return;
      p->DestnX = x;
      p->DestnY = y;
      StartTask(p, 0, ListEnter);
      p->destSite = p->currSite;
      return;
    }
    p->DestnX = x;
    p->DestnY = y;
    StartTask(p, 0, ListGoIn);
    p->destSite.set(house);
    if (flee) SetFastSpeed(p);
  });
}

// Attack: the target, alive; none when stale or dead.
OPPN* AttackTarget(const CommandWords& w) { return OrderLivePerson(w, 0); }

}  // namespace

bool CmdMoveCheck(const CommandWords& w) {
  HOUSE* house;
  return ReadDestination(w, &house);
}
void CmdMoveApply(const CommandWords& w) { MoveOrFlee(w, false); }

bool CmdFleeCheck(const CommandWords& w) { return CmdMoveCheck(w); }
void CmdFleeApply(const CommandWords& w) { MoveOrFlee(w, true); }

bool CmdReturnHomeCheck(const CommandWords&) { return true; }
void CmdReturnHomeApply(const CommandWords& w) {
  ForEachOrdered(w, 0, true, [](OPPN* p) {
    StartTask(p, 0, ListGoHome);
    SetFastSpeed(p);
  });
}

bool CmdWaitCheck(const CommandWords&) { return true; }
void CmdWaitApply(const CommandWords& w) {
  ForEachOrdered(w, 0, false, [](OPPN* p) { StartTask(p, 0, ListIdle); });
}

bool CmdAttackCheck(const CommandWords& w) { return AttackTarget(w) != nullptr; }
void CmdAttackApply(const CommandWords& w) {
  OPPN* target = AttackTarget(w);
  if (!target) return;
  // Those who do not fight walk up to the target, spread round it by a growing radius.
  int32_t radius = kAttackRadius;
  ForEachOrdered(w, 2, false, [&](OPPN* p) {
    if (p->flags & OF_FIGHTS) {
      if (SendToAttack(p, target, 0)) p->flags2 |= OF2_ATTACKMOD1;
      return;
    }
    HOUSE* site = target->currSite.get();
    PickDestinationNear(p, site, target->xpos, target->ypos, &radius, 0);
    StartTask(p, 0, ListWalkTo);
    p->destSite.set(site);
  });
}

bool CmdAttackHouseCheck(const CommandWords& w) { return OrderStandingHouse(w, 0) != nullptr; }
void CmdAttackHouseApply(const CommandWords& w) {
  HOUSE* house = OrderStandingHouse(w, 0);
  if (!house) return;
  uint32_t orders = w[2];
  if (!(house->flags & kHouseFromType)) orders &= ~kFrontGardenOrder;
  ForEachOrdered(w, 3, false, [&](OPPN* p) {
    if (p->oppntype == kCharGangster) {
      if (orders & kFrontGardenOrder) {
        StartTask(p, 0, ListToFrontGarden);
        p->targetSite.set(house);
      } else {
        SendToAttackHouse(p, house);
      }
      return;
    }
    if (p->flags & OF_ORDERCLASS) {
      const bool takeOver = (house->flags & kHouseFromType) && (house->flags & kHouseStanding);
      StartTask(p, 0, takeOver ? ListTakeOver : ListToFrontGarden2);
      p->targetSite.set(house);
      return;
    }
    const bool inside = p->sqf_inhouse && p->currSite.get() == house;
    if (inside && !p->subactionList) return;
    GetDoorPointRandom(house, 0, &p->DestnX, &p->DestnY);
    StartTask(p, 0, inside ? ListEnter : ListGoIn);
    p->destSite.set(house);
  });
}
