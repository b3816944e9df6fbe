// The walking subactions: starting a walk (leaving the house, planning its legs with the tube
// short cut), continuing it, the walk post-step, stopping, going into a house and going home.
#include <cstdlib>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/walking.h"
#include "platform/random.h"
#include "platform/saturate.h"
#include "world/houses.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/tube_sites.h"

namespace {

// Moves a person to DestnX/DestnY in legs, each with its own target in saDestX/saDestY.
// SatStartMove lets the person out of the house and has PlanLeg choose the first leg; after that
// WalkPostStep does the moving. At the end of a leg it either sets newSubaction, which makes
// SatMoveRoad or SatMoveSite plan the next one, or sets fetchNext to end the walk. The remaining
// handlers stop a person, enter the current house, or choose a home and set it as the destination
// for a later walk.
constexpr int32_t kExitGap = 5;        // sub-steps between two persons leaving a house
constexpr int32_t kExitJitter = 10;
constexpr int32_t kTeamMemberTypes = 6;
constexpr uint32_t kTurnMemory = 0x06;  // flags2
constexpr uint32_t kNeverTube = 0x4000;  // flags2
constexpr int32_t kChoiceNow = 1000;

int32_t BlockCentre(int32_t b) { return b * 16 + 8; }

// The final destination in DestnX/DestnY is left alone, so later legs can still be planned from
// it. A rep of 1 says that another leg follows, 0 that this one is the last.
void SetLeg(OPPN* p, int32_t x, int32_t y, int32_t rep, InfoText info) {
  p->saDestX = x;
  p->saDestY = y;
  p->repSubaction = rep;
  p->infostr = info;
}

// The house lets the walker out at its door, one person per few sub-steps; false while it waits.
bool LeaveHouse(OPPN* p) {
  HOUSE* h = p->currSite.get();
  if (h) {
    if (LoopCounter - h->exitMark < kExitGap) return false;
    // The mark is set ahead by a random amount: with a draw of 7 at counter 100 it becomes 107,
    // and the next person can leave at 112.
    h->exitMark = LoopCounter + static_cast<int32_t>(SyncRandom(kExitJitter));
    if (ValidTeam(p->teamno)) {
      // The person moves from the house's inside count to its nearby count; the test keeps the
      // former from going below zero.
      if (h->presence[p->teamno] > 0) --h->presence[p->teamno];
      ++h->nearby[p->teamno];
    }
    GetDoorPointRandom(h, 0, &p->xpos, &p->ypos);
    p->blkxpos = p->xpos >> 4;
    p->blkypos = p->ypos >> 4;
    if (p->oppntype >= 0 && p->oppntype < kTeamMemberTypes && h->insideByType[p->oppntype] > 0)
      --h->insideByType[p->oppntype];
  }
  p->sqf_inhouse = 0;
  if (p->specialaction == 1 || p->specialaction == 2) p->specialaction = 0;
  return true;
}

// A walker on the road takes a tube when both tube sites shorten the way enough.
void TubeCheck(OPPN* p) {
  if (NumTubeSites <= 1 || (p->flags2 & (OF2_HOLDS | kNeverTube))) return;
  int32_t bx = p->xpos >> 4, by = p->ypos >> 4;
  int32_t gx = p->saDestX >> 4, gy = p->saDestY >> 4;
  int32_t d0 = std::abs(gx - bx) + std::abs(gy - by);
  int32_t d1, d2;
  int32_t t1 = NearestTubeSite(p->teamno, bx, by, &d1);
  if (t1 < 0 || d1 >= d0) return;
  int32_t t2 = NearestTubeSite(p->teamno, gx, gy, &d2);
  // The two walks to the tubes plus an eighth must beat the direct way: 4 and 4 blocks make 9, so
  // a direct way of 9 is walked and one of 10 goes by tube.
  if (t2 < 0 || d1 + d2 + (d1 + d2) / 8 >= d0 || t2 == t1 ||
      !(BlockFlags(gx, gy) & (kMapOpen | kMapBorder)))
    return;
  // Already at the entrance, the person is put at the other tube at once and keeps the leg just
  // planned. Otherwise the walk to the entrance becomes a leg of its own, and the planning after
  // it comes back here.
  if (d1 < 1) {
    p->xpos = BlockCentre(TubeList[t2].x);
    p->ypos = BlockCentre(TubeList[t2].y);
    p->blkxpos = p->xpos >> 4;
    p->blkypos = p->ypos >> 4;
    p->count = kChoiceNow;
  } else {
    SetLeg(p, BlockCentre(TubeList[t1].x), BlockCentre(TubeList[t1].y), 1, kInfoTube);
  }
}

// Plans the next leg: out to the own site's gate, along the roads to the destination's gate,
// across the destination site.
void PlanLeg(OPPN* p) {
  p->direction = 5;
  p->count = kChoiceNow;
  p->newSubaction = 0;
  p->flags2 &= ~kTurnMemory;
  HOUSE* site = p->currSite.get();
  HOUSE* dest = p->destSite.get();
  int32_t gx, gy;
  // Standing in the destination's block already, a leg elsewhere would only lead back here.
  if ((p->xpos >> 4) == (p->DestnX >> 4) && (p->ypos >> 4) == (p->DestnY >> 4)) {
    p->subaction = site ? satMoveSite : satMoveRoad;
    SetLeg(p, p->DestnX, p->DestnY, 0, site == dest ? kInfoOnSite : kInfoRoadPos);
    return;
  }
  if (site) {
    p->subaction = satMoveSite;
    if (site == dest) {
      SetLeg(p, p->DestnX, p->DestnY, 0, kInfoOnSite);
    } else {
      // Leaving a site for another place goes through its gate first; the way beyond is planned
      // once the gate is reached.
      GateBlock(site, &gx, &gy);
      SetLeg(p, BlockCentre(gx), BlockCentre(gy), 1, kInfoSiteOut);
    }
    return;
  }
  p->subaction = satMoveRoad;
  if (!dest) {
    SetLeg(p, p->DestnX, p->DestnY, 0, kInfoRoadPos);
  } else {
    GateBlock(dest, &gx, &gy);
    if (gx == (p->xpos >> 4) && gy == (p->ypos >> 4)) {
      SetLeg(p, p->DestnX, p->DestnY, 0, kInfoGoOntoSite);
      p->subaction = satMoveSite;
      // Turns the facing round: facing 1 gives direction 3, and 0 gives 2.
      p->direction = (dest->facing & 3) ^ 2;
    } else {
      SetLeg(p, BlockCentre(gx), BlockCentre(gy), 1, kInfoGotoGate);
    }
  }
  // The returns above keep this check away from walks that start on a site or already stand in the
  // destination's block.
  TubeCheck(p);
}

HOUSE* TeamHeadquarters(const OPPN* p) {
  return ValidTeam(p->teamno) ? TeamData[p->teamno].hq.get() : nullptr;
}

// The home of satGoHome and satGoHomeMaybe with the destination at its door; null without one.
// `newList` tells that the person was given another list instead.
HOUSE* GoHome(OPPN* p, bool& newList) {
  newList = false;
  p->stopRange = 1;
  p->direction = 5;
  HOUSE* home = p->owner.get();
  if (!home && p->oppntype == kCharPolice) home = PoliceHeadquarters();
  if (!home) {
    // Without a home of their own, these types fall back on the team's headquarters, except
    // council workers, who are sent off on another list. Other types make for the nearest tube and
    // use the headquarters only when there is none.
    if ((p->oppntype >= kCharWorker && p->oppntype <= kCharCousin) || p->oppntype == kCharChild3) {
      if (p->teamno == kTeamCouncil && p->oppntype == kCharWorker) {
        HOUSE* hall = TeamData[kTeamCouncil].hq.get();
        StartTask(p, 0, ListWalkAway);
        GetDoorPointRandom(hall, 0, &p->DestnX, &p->DestnY);
        p->destSite.set(hall);
        newList = true;
        return nullptr;
      }
    } else {
      int32_t t = NearestTubeSite(0, p->xpos >> 4, p->ypos >> 4, nullptr);
      if (t >= 0) {
        StartTask(p, p->task, ListIntoTube);
        p->DestnX = BlockCentre(TubeList[t].x);
        p->DestnY = BlockCentre(TubeList[t].y);
        newList = true;
        return nullptr;
      }
    }
    home = TeamHeadquarters(p);
  }
  // With no home found, the previous destination stays in place.
  if (!home) return nullptr;
  GetDoorPointRandom(home, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(home);
  return home;
}

void EnterCurrentHouse(OPPN* p, SubactionCall& call, int32_t visit) {
  HOUSE* h = p->currSite.get();
  // If the hook returns 0, the handler leaves without ending the subaction. With no standing
  // house, no hook or another result, the list simply goes on.
  if (h && (h->flags & kHouseStanding) && CityCalls.enterHouse &&
      CityCalls.enterHouse(p, visit) == 0) {
    call.leave = true;
    return;
  }
  EndSubaction(p, call, true);
}

}  // namespace

void SatStartMove(OPPN* p, SubactionCall&) {
  // While the house holds the person back nothing has been changed, so a later call can try again.
  if (p->sqf_inhouse && !LeaveHouse(p)) return;
  p->subaction = satMoveRoad;
  SetAction(p, (p->flags & OF_FASTSPEED) ? actRun : actWalk);
  PlanLeg(p);
}

void SatMoveRoad(OPPN* p, SubactionCall&) {
  if (p->newSubaction) PlanLeg(p);
}

void SatMoveSite(OPPN* p, SubactionCall&) {
  if (p->newSubaction) PlanLeg(p);
}

void SatContMove(OPPN* p, SubactionCall& call) {
  // Resumes the leg already in saDestX/saDestY; a mark left set would make the move handlers plan
  // a new one.
  p->newSubaction = 0;
  p->subaction = p->currSite ? satMoveSite : satMoveRoad;
  call.again = true;
}

void WalkPostStep(OPPN* p) {
  if (p->subaction != satMoveRoad && p->subaction != satMoveSite) return;
  if (MoveTowardsDestn(p) == 1) {
    // On the last leg the walk ends only if AtDestination agrees; otherwise neither mark is set
    // and the walk stays current.
    if (p->repSubaction)
      p->newSubaction = 1;
    else if (AtDestination(p))
      p->fetchNext = 1;
    return;
  }
  // Ends the walk early near the final destination, not the leg's: a stopRange of 60 stops it at a
  // summed gap below 45. The value 1 set by GoHome rounds down to 0, so a walk home gets no early
  // stop. The sum is 64-bit so that two large gaps cannot overflow.
  if (int64_t{std::abs(Gap(p->xpos, p->DestnX))} + std::abs(Gap(p->ypos, p->DestnY)) <
          (3 * int64_t{p->stopRange}) / 4 &&
      !p->sqf_inhouse)
    p->fetchNext = 1;
}

// Nothing to do here, as StopPostStep does the work of stopping.
void SatStop(OPPN*, SubactionCall&) {}

void StopPostStep(OPPN* p) {
  // A person inside a house keeps the current action.
  if (!p->sqf_inhouse) SetAction(p, actStand);
  p->infostr = kInfoStopped;
  p->fetchNext = 1;
}

void SatIntoHouse(OPPN* p, SubactionCall& call) { EnterCurrentHouse(p, call, 0); }

void SatVisitHouse(OPPN* p, SubactionCall& call) { EnterCurrentHouse(p, call, 1); }

void SatGoHome(OPPN* p, SubactionCall& call) {
  bool newList;
  GoHome(p, newList);
  // After GoHome has started another list, ending the subaction would act on that new list.
  if (!newList) EndSubaction(p, call, true);
}

void SatGoHomeMaybe(OPPN* p, SubactionCall& call) {
  bool newList;
  HOUSE* home = GoHome(p, newList);
  if (newList) return;
  // When home is the headquarters of a team other than the council, the door is replaced by a spot
  // in the front garden and the list goes on at its first operand. Other homes, and having none,
  // end as in SatGoHome.
  if (home && home == TeamHeadquarters(p) && p->teamno != kTeamCouncil) {
    FindFrontGarden(home, "satGoHomeMaybe", p, &p->DestnX, &p->DestnY);
    ContinueWithList(p, call, ListOperand(p, 0));
    return;
  }
  EndSubaction(p, call, true);
}
