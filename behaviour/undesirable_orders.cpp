// The orders to undesirables: CommandUndes sends one out of its abode, TargetUndes gives one
// waiting for orders its target, once, and MoveUndes moves one.
#include <climits>
#include <cstdlib>

#include "behaviour/action_lists.h"
#include "world/local_events.h"
#include "behaviour/fighting.h"
#include "behaviour/house_places.h"
#include "behaviour/orders_internal.h"
#include "behaviour/people_commands.h"
#include "behaviour/person_internal.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/house_blocks.h"
#include "world/objects.h"
#include "world/script_callbacks.h"
#include "world/tasks.h"

namespace {

// The second byte of an undesirable's actioncode.
constexpr int32_t kTargetGiven = 0x100;
constexpr int32_t kActionAbandoned = 0x200;
// A person target counts when it stands closer than this on both axes, in map units.
constexpr int32_t kReach = 32;
constexpr int32_t kSentColumn = 4;  // TeamData stats: undesirables sent

bool ValidAction(int32_t row) { return row >= 0 && row < kUndesActionCount; }

// The undesirable of TargetUndes: one that has had no target and has not given up.
OPPN* Untargeted(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  return p && !(p->actioncode & (kTargetGiven | kActionAbandoned)) ? p : nullptr;
}

// The nearest character outside the houses that `wanted` accepts, by |dx| + |dy| from (x, y),
// the first of equals in the character list; none unless it is within reach.
template <typename Pred>
OPPN* NearestInReach(int32_t x, int32_t y, Pred wanted) {
  OPPN* best = nullptr;
  int32_t bestDistance = INT32_MAX;
  ForEachCharacter([&](OPPN* c) {
    if (c->sqf_inhouse || !wanted(c)) return;
    const int32_t d = std::abs(c->xpos - x) + std::abs(c->ypos - y);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  });
  if (!best || std::abs(best->xpos - x) >= kReach || std::abs(best->ypos - y) >= kReach)
    return nullptr;
  return best;
}

// Sends the undesirable after the person (task 2), stopping `range` short of it.
void GoAfter(OPPN* p, OPPN* target, ActRef list, int32_t range) {
  if (!target) return;
  p->DestnX = target->xpos;
  p->DestnY = target->ypos;
  StartTask(p, 2, list);
  SetDestOppn(p, target);
  p->stopRange = range;
}

ActRef MainList(int32_t mode) { return UndesActionLists[static_cast<size_t>(mode)].main; }

// One effect per kind of target; `mode` is the UNDESACTIONS row, x and y the map point.
using TargetFn = void (*)(OPPN* p, int32_t mode, int32_t x, int32_t y);

// Extortion: the house at the point, on building ground.
void TargetHouseToExtort(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  HOUSE* house = (BlockFlags(x / 16, y / 16) & kMapBuildable) ? FindSiteAt(x, y) : nullptr;
  if (!house) return;
  StartTask(p, 0, MainList(mode));
  p->taskcount = house->hblk;
  p->destSite.set(house);
  p->targetSite.set(house);
  p->DestnX = x;
  p->DestnY = y;
}

// Possession: a worker, fixer or gangster of another team.
void TargetPersonToPossess(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  OPPN* target = NearestInReach(x, y, [&](const OPPN* c) {
    return c->oppntype >= kCharWorker && c->oppntype <= kCharGangster && c->teamno != p->teamno;
  });
  GoAfter(p, target, MainList(mode), 4);
}

// Infestation: a house block's border tile.
void TargetBlockToInfest(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  const int32_t block = (BlockFlags(x / 16, y / 16) & kMapBorder) ? FindHBlk(x / 16, y / 16) : -1;
  if (block < 0) return;
  StartTask(p, 0, MainList(mode));
  p->taskcount = block;
  p->DestnX = x;
  p->DestnY = y;
}

// Invisibility: anybody at all, the undesirable itself included.
void TargetPersonToHide(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  GoAfter(p, NearestInReach(x, y, [](const OPPN*) { return true; }), MainList(mode), 1);
}

// The show: the point is moved onto open ground beside it.
void TargetOpenGround(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  int32_t tx = x / 16, ty = y / 16;
  auto open = [](int32_t bx, int32_t by) { return (BlockFlags(bx, by) & kMapOpen) != 0; };
  if (!open(tx - 1, ty)) {
    if (open(tx + 1, ty)) {
      x += 16;
      ++tx;
    } else {
      x = 16 * tx + 15;
    }
  }
  if (!open(tx, ty - 1)) {
    if (open(tx, ty + 1)) {
      y += 16;
      ++ty;
    } else {
      y = 16 * ty + 15;
    }
  }
  if (!open(tx, ty)) return;
  StartTask(p, 0, MainList(mode));
  p->DestnX = x;
  p->DestnY = y;
}

// Distraction: a policeman.
void TargetPoliceman(OPPN* p, int32_t, int32_t x, int32_t y) {
  GoAfter(p, NearestInReach(x, y, [](const OPPN* c) { return c->oppntype == kCharPolice; }),
          ListWaylay, 60);
}

// The whirl: near the point, on the house there.
void TargetWhirl(OPPN* p, int32_t, int32_t x, int32_t y) {
  StartTask(p, 0, ListDervish);
  HOUSE* site = FindSiteAt(x, y);
  p->targetSite.set(site);
  PickDestinationNear(p, site, x, y, nullptr, 0);
}

// Every other action: the house at the point, if any.
void TargetSite(OPPN* p, int32_t mode, int32_t x, int32_t y) {
  StartTask(p, 0, MainList(mode));
  p->targetSite.set(FindSiteAt(x, y));
  p->taskcount = 0;
}

// A mode beyond the actions: the tenant's walk to the point and wait.
void TargetWalkAndWait(OPPN* p, int32_t, int32_t x, int32_t y) {
  StartTask(p, 0, ListGoAndWait);
  PickDestinationNear(p, FindSiteAt(x, y), x, y, nullptr, 0);
}

struct TargetRow {
  UndesActionId mode;
  TargetFn fn;
};
// The actions with a target of their own kind; the rest take TargetSite.
constexpr TargetRow kTargetRows[] = {
    {kActHood1Extort, TargetHouseToExtort},  {kActGhost2Possess, TargetPersonToPossess},
    {kActGhost3Zombie, TargetBlockToInfest}, {kActGhost4Invis, TargetPersonToHide},
    {kActHooker4Strip, TargetOpenGround},    {kActHooker5Distract, TargetPoliceman},
    {kActBruto5Dervish, TargetWhirl},
};
constexpr int32_t kLastTargetMode = kActSabot3Flood;

TargetFn TargetOf(int32_t mode) {
  if (mode > kLastTargetMode) return TargetWalkAndWait;
  for (const TargetRow& row : kTargetRows)
    if (row.mode == mode) return row.fn;
  return TargetSite;
}

}  // namespace

// H (the abode), UNDESACTIONS row.
bool CmdCommandUndesCheck(const CommandWords& w) {
  return OrderStandingHouse(w, 0) && ValidAction(w[2]);
}
void CmdCommandUndesApply(const CommandWords& w) {
  HOUSE* abode = OrderStandingHouse(w, 0);
  const int32_t action = w[2];
  if (!abode || !ValidAction(action)) return;
  const int32_t owner = abode->owner;
  if (owner >= 0 && owner < kTeamRecords) ++TeamData[owner].stats[0][kSentColumn];
  OPPN* p = PeopleOrderCalls.sendOutUndesirables
                ? PeopleOrderCalls.sendOutUndesirables(abode, action)
                : nullptr;
  const int32_t kind =
      abode->type >= 0 && abode->type < kHouseTypeCount ? HOUSES[abode->type].undesirable : -1;
  if (kind >= 0 && kind < kUndesTypeCount) {
    const UndesType& u = UNDESIRABLES[static_cast<size_t>(kind)];
    for (size_t i = 0; i < std::size(u.actions); ++i)
      if (u.actions[i] == action) {
        ++abode->undesSent[i];
        break;
      }
  }
  if (owner == MyTeam) PostPersonEvent(LocalEventKind::kSelectSent, p);
}

// O, mode (UNDESACTIONS row), x, y.
bool CmdTargetUndesCheck(const CommandWords& w) { return Untargeted(w) != nullptr; }
void CmdTargetUndesApply(const CommandWords& w) {
  OPPN* p = Untargeted(w);
  if (!p) return;
  TargetOf(w[2])(p, w[2], w[3], w[4]);
  // Whether or not the target was taken, the undesirable and its followers take no other.
  uint32_t guard = 0;
  for (OPPN* m = p; m && guard < kOppnSlots; m = m->worker.get(), ++guard) {
    m->actioncode |= kTargetGiven;
    m->flags2 |= OF2_TARGETGIVEN;
  }
}

// O, x, y: the walk of the undesirable's own action.
bool CmdMoveUndesCheck(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  return p && ValidAction(p->actioncode & 0xFF);
}
void CmdMoveUndesApply(const CommandWords& w) {
  OPPN* p = OrderTaker(w, 0);
  if (!p || !ValidAction(p->actioncode & 0xFF)) return;
  const size_t row = static_cast<size_t>(p->actioncode & 0xFF);
  StartTask(p, UNDESACTIONS[row].moveTask, UndesActionLists[row].move);
  p->DestnX = w[2];
  p->DestnY = w[3];
  p->destSite.set(FindSiteAt(w[2], w[3]));
}
