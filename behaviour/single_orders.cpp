// The orders to one person: TakeOver, GoPickup, KillHouse, RemoveObject, AutoRepair and
// AbortTask. A dead person takes none but AbortTask.
#include "behaviour/action_lists.h"
#include "world/local_events.h"
#include "behaviour/house_places.h"
#include "behaviour/orders_internal.h"
#include "behaviour/people_commands.h"
#include "behaviour/undesirables.h"
#include "platform/balance.h"
#include "world/tasks.h"

PeopleOrderHooks PeopleOrderCalls = {};

bool CmdTakeOverCheck(const CommandWords& w) { return OrderTaker(w, 0) && OrderHouse(w, 2); }
void CmdTakeOverApply(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  HOUSE* house = OrderHouse(w, 2);
  if (!p || !house) return;
  StartTask(p, 0, ListTakeOver);
  p->targetSite.set(house);
}

bool CmdGoPickupCheck(const CommandWords& w) { return OrderTaker(w, 0) && OrderPerson(w, 2); }
void CmdGoPickupApply(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  OPPN* target = OrderPerson(w, 2);
  if (!p || !target) return;
  StartTask(p, 0, ListFetch);
  p->targetOppn.set(target);
  p->DestnX = target->xpos;
  p->DestnY = target->ypos;
  p->destSite = target->currSite;
}

bool CmdKillHouseCheck(const CommandWords& w) {
  return OrderTaker(w, 0) && OrderStandingHouse(w, 2);
}
void CmdKillHouseApply(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  HOUSE* house = OrderStandingHouse(w, 2);
  if (!p || !house) return;
  // A team blows up its own houses, but only wrecks its headquarters as it wrecks any other.
  const bool own = house->owner == p->teamno && !(house->flags & kHouseHeadquarters);
  StartTask(p, 0, own ? ListBlowUp : ListWreckHouse);
  // One tile out from the door.
  const int32_t facing = house->facing & 3;
  p->DestnX = 16 * house->doorX + 8 + 16 * kFacingDx[facing];
  p->DestnY = 16 * house->doorY + 8 + 16 * kFacingDy[facing];
  p->targetSite.set(house);
}

bool CmdRemoveObjectCheck(const CommandWords& w) { return OrderTaker(w, 0) != nullptr; }
void CmdRemoveObjectApply(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  if (!p) return;
  const int32_t tx = w[2], ty = w[3];
  HOUSE* site = FindSiteAt(16 * tx, 16 * ty);
  StartTask(p, 0, !site || site->owner == p->teamno ? ListRemoveObject : ListStrikeObject);
  p->destSite.set(site);
  p->taskcount = w[4];
  p->DestnX = 16 * tx + 8;
  p->DestnY = 16 * ty + 8;
}

// Switches a fixer between repairing by itself (AutoTool) and on orders (FixerTool).
bool CmdAutoRepairCheck(const CommandWords& w) { return OrderLivePerson(w, 0) != nullptr; }
void CmdAutoRepairApply(const CommandWords& w) {
  OPPN* p = OrderLivePerson(w, 0);
  if (!p) return;
  if (p->tool == kToolAutoTool) {
    p->tool = kToolFixerTool;
    if (p->flags & OF_TAKESORDERS) StartTask(p, 0, ListIdle);
  } else {
    p->tool = kToolAutoTool;
  }
  PostPersonEvent(LocalEventKind::kPersonViewAgain, p);
}

bool CmdAbortTaskCheck(const CommandWords& w) { return OrderPerson(w, 0) != nullptr; }
void CmdAbortTaskApply(const CommandWords& w) {
  if (OPPN* p = OrderPerson(w, 0)) AbortUndesAction(p);
}
