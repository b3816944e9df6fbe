// satNone: what a person does when its list has run out, by character type, and the post-step
// that sends idle persons to repair, home or for a stroll.
#include <cstdlib>

#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/fighting.h"
#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "platform/random.h"
#include "world/objects.h"
#include "world/tasks.h"

namespace {

// Finds something to do for a person with nothing left on its list. SatNone looks at the site the
// person stands on and may start work, an attack on an intruder or the clearing of waste; off any
// site, only gangsters in their own territory act. IdlePostStep then tries repairs or leaving a
// rival's house, and the first stage that applies ends it, so wandering comes last. Choices are
// handed on through the person's record: the task, the action list and the destination.
constexpr int32_t kTeamMemberTypes = 6;
constexpr int32_t kWatchWindow = 128;  // screen units above and below the person
constexpr int32_t kWatchReach = 64;
constexpr int32_t kPoliceReach = 144;
constexpr uint32_t kWatchFlagMask = 0x20000005;
constexpr uint32_t kWatchFlags = 0x5;
constexpr int32_t kHouseProtected2 = 0x800000;  // HOUSE flags2: in a protected list
constexpr int32_t kWeakSite = 4000;

bool Visible(const OPPN* rec) { return rec->invisibility == 0; }

// Attacks the last intruder of another team on the person's own site, unless police are there.
void SiteGuard(OPPN* p, HOUSE* site) {
  // TrackSite keeps the intruder count, so a quiet site costs no walk over the person list.
  if (site->intruders <= 0 || site->owner != p->teamno || p->sqf_inhouse || !(p->flags & OF_HELPS))
    return;
  OPPN* last = nullptr;
  uint32_t guard = 0;
  // The record without a successor ends the walk and is not examined; guard stops it after
  // kOppnSlots steps even if the links form a ring.
  for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar && guard < kOppnSlots;
       c = c->nextchar.get(), ++guard) {
    if (c->currSite.get() != site || c->htk <= 0 || !(c->flags & OF_CANBEHIT) ||
        c->oppntype == kCharHooker || !Visible(c) || c->teamno == p->teamno)
      continue;
    // Returning here drops an intruder already found, so the result does not depend on whether the
    // police come earlier or later in the list.
    if (c->oppntype == kCharPolice) return;
    if (c->flags & OF_NOINTRUDER) continue;
    last = c;
  }
  if (!last) return;
  SendToAttack(p, last, 0);
  p->task = 5;
}

// A gangster in its own territory attacks the nearest rival member in a window of the depth
// list, unless police are close.
void TerritoryWatch(OPPN* p) {
  OPPN* first = p;
  // The list is ordered by scrny, so first ends up as the farthest record back inside the window.
  // For a person at 500 the two walks cover 373 to 627.
  for (OPPN* r = p->prev.get(); r && r->prev && r->scrny > p->scrny - kWatchWindow;
       r = r->prev.get())
    first = r;
  OPPN* best = nullptr;
  int32_t bestDistance = kWatchReach;
  for (OPPN* r = first; r && r->next && (r == p || r->scrny < p->scrny + kWatchWindow);
       r = r->next.get()) {
    if (r == p) continue;
    int32_t dx = std::abs(r->scrnx - p->scrnx);
    // Tested before life and visibility, and it ends the watch even when a rival was already
    // chosen. Only the horizontal gap is limited to 144; the window limits the vertical one.
    if (r->oppntype == kCharPolice && dx < kPoliceReach) return;
    if (r->htk <= 0 || !Visible(r)) continue;
    if (r->teamno == p->teamno || r->teamno == 0 || r->oppntype >= kTeamMemberTypes ||
        (r->flags & kWatchFlagMask) != kWatchFlags)
      continue;
    int32_t dy = std::abs(r->scrny - p->scrny);
    // The larger of the two gaps counts as the distance: 50 across and 30 down gives 50, which is
    // under 64. On a tie the earlier record stays.
    int32_t distance = dx > dy ? dx : dy;
    if (distance < bestDistance) {
      best = r;
      bestDistance = distance;
    }
  }
  if (!best || !SendToAttack(p, best, 0)) return;
  // TerritoryAttackCount counts the sub-steps spent outside the territory in this field, so a new
  // attack must begin at zero.
  p->taskcount = 0;
  p->subactionLoop = ListTerritoryAttack;
  p->subactionList = ListTerritoryAttack;
  p->task = 10;
  p->NextDestX = static_cast<int16_t>(p->xpos);
  p->NextDestY = static_cast<int16_t>(p->ypos);
}

// These types go home on a trigger and never reach Wander.
bool IsHomeGoer(int32_t type) {
  switch (type) {
    case kCharCousin:
    case kCharTenantM:
    case kCharTenantF:
    case kCharTenantM2:
    case kCharTenantF2:
    case kCharChild1:
    case kCharChild2:
    case kCharChild3:
    case kCharDelivery:
      return true;
    default:
      return false;
  }
}

// Post-step 1: repairs by fixers and the automatic tool, and leaving a rival's house; true
// when the person was given something to do.
bool RepairOrLeave(OPPN* p) {
  if ((p->flags & 0x200080) != OF_HELPS) return false;
  HOUSE* site = p->currSite.get();
  if (p->oppntype == kCharFixer && p->tool == kToolFixerTool && p->sqf_inhouse && site &&
      (site->flags & 0x6000) == kHouseStanding) {
    StartTask(p, 0, ListRepairHere);
    return true;
  }
  if (p->tool == kToolAutoTool && !(p->flags2 & OF2_HOLDS)) {
    // Needs bits 0x10000000 and 0x4000 set and 0x2000 clear.
    if (site && site->owner == p->teamno && (site->flags & 0x10006000) == 0x10004000) {
      if (p->sqf_inhouse) {
        StartTask(p, 0, ListRepairHere);
      } else {
        StartTask(p, 0, ListRepair);
        GetDoorPointRandom(site, 0, &p->DestnX, &p->DestnY);
        p->destSite.set(site);
      }
      site->flags |= 0x1000;
      return true;
    }
    // True is returned whatever RepairWorstHouse finds, so a holder of the tool on a site does not
    // go on to wander.
    if (site) {
      RepairWorstHouse(p, site->hblk, nullptr);
      return true;
    }
    int32_t block =
        (BlockFlags(p->blkxpos, p->blkypos) & kMapBorder) ? FindHBlk(p->blkxpos, p->blkypos) : -1;
    if (block >= 0) {
      RepairWorstHouse(p, block, nullptr);
      return true;
    }
  }
  // Owner 0 does not count as a rival.
  if (p->sqf_inhouse && site && site->owner != 0 && site->owner != p->teamno) {
    StartTask(p, 0, ListGoHome);
    return true;
  }
  return false;
}

// Post-step 3: computer teams' persons go home from weak sites, or wander.
void Wander(OPPN* p) {
  if (!IsComputerTeam(p->teamno) || !(p->flags & OF_HELPS) || (p->flags2 & OF2_OWNSITE)) return;
  HOUSE* site = p->currSite.get();
  bool fighter = p->oppntype == kCharWorker || p->oppntype == kCharGangster;
  // The draw stands last so that SyncRandom advances only for a fighter on a weak site; moving it
  // would shift every later draw.
  if (site && site->strength < kWeakSite && fighter && SyncRandom(30) == 0) {
    StartTask(p, 0, ListGoHome);
    return;
  }
  if (p->oppntype == kCharWorker && (p->leader || p->worker)) return;
  if (p->aivar != 0 || (p->flags & OF_NOWANDER)) return;
  // The first 200 calls only count; the 201st sends the person off.
  if (++p->count <= 200) return;
  HOUSE* hold = p->oppntype == kCharGangster ? GetFirstProtected(p->teamno) : nullptr;
  if (hold && !(site && (site->flags2 & kHouseProtected2))) {
    StartTask(p, 0, ListWalkTo);
    p->destSite.set(hold);
    FindFrontGarden(hold, "satNone Wander", p, &p->DestnX, &p->DestnY);
    return;
  }
  StartTask(p, 0, ListStroll);
  p->destSite.set(RandomPointNear(p->xpos, p->ypos, 0, 256, &p->DestnX, &p->DestnY));
}

}  // namespace

void SatNone(OPPN* p, SubactionCall&) {
  HOUSE* site = p->currSite.get();
  if (!site) {
    if (p->oppntype == kCharGangster && TerritoryTeamAt(p->xpos >> 4, p->ypos >> 4) == p->teamno)
      TerritoryWatch(p);
    return;
  }
  switch (p->oppntype) {
    case kCharWorker:
    case kCharFixer:
      if ((p->flags2 & OF2_OWNSITE) && !p->sqf_inhouse) {
        StartTask(p, 0, ListWork);
        FindFrontGarden(site, "satNone Work", p, &p->DestnX, &p->DestnY);
        p->destSite.set(site);
      }
      // Also reached after ListWork was started, so an intruder takes precedence over work.
      if (site->state != kHouseComplete) SiteGuard(p, site);
      break;
    case kCharGangster:
      SiteGuard(p, site);
      break;
    case kCharCousin:
    case kCharTenantM:
    case kCharTenantF:
      if (site->puddles != 0) {
        // The person's owner is a house, its home, while a house's owner is a team number.
        StartTask(p, 0, site == p->owner.get() ? ListClearWasteHome : ListClearWaste);
        p->targetSite.set(site);
      }
      break;
    default:
      break;
  }
}

void IdlePostStep(OPPN* p) {
  if (p->htk <= 0) return;
  if (RepairOrLeave(p)) return;
  if (IsHomeGoer(p->oppntype)) {
    if (p->sqf_trigger) StartTask(p, 0, ListGoHome);
    return;
  }
  Wander(p);
}
