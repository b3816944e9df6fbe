// The destination subactions that set DestnX/DestnY/destSite before a walk, the re-targeting
// subactions that start the walk again, and satAvoid's detour.
#include <cstdlib>

#include "behaviour/action_lists.h"
#include "platform/session.h"
#include "behaviour/callbacks.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "platform/random.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/tasks.h"

namespace {

// Chooses where a person walks next and leaves the answer in DestnX, DestnY and destSite for the
// walk that follows in the action list. Block coordinates, such as doors and plots, are turned
// into positions of 16 units a block before they are stored. A handler usually writes the
// destination and then calls EndSubaction, while two of them restart an earlier walk through
// WalkAgain. Searches by random draw are bounded, and satAvoid switches the person straight to
// satStartMove when it finds a detour.
constexpr int32_t kRedraws = 1000;  // draws of a search before the walker's own place serves
constexpr int32_t kResidential = 0x02;
constexpr int32_t kNotInRound = 0x100200;  // HOUSE flags2
constexpr int32_t kFollowRadius = 48;

// Block 3 gives 56, the middle of units 48 to 63; shifting right by 4 leads back to the block.
int32_t BlockCentre(int32_t b) { return b * 16 + 8; }

// A range of zero or less gives 0 without a draw, so a negative number never reaches the unsigned
// cast.
int32_t Draw(int32_t n) { return n > 0 ? static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(n))) : 0; }

void SetDestination(OPPN* p, int32_t x, int32_t y, HOUSE* site) {
  p->DestnX = x;
  p->DestnY = y;
  p->destSite.set(site);
}

// The walker's own place, where a bounded search gives up.
void StayHere(OPPN* p) { SetDestination(p, p->xpos, p->ypos, p->currSite.get()); }

// Callers use the result without testing it, so they depend on this check for a person that has no
// target site.
HOUSE* Target(OPPN* p, const char* what) {
  CheckNotNull(p, p->targetSite, what);
  return p->targetSite.get();
}

HOUSE* TeamHeadquarters(const OPPN* p) {
  return ValidTeam(p->teamno) ? TeamData[p->teamno].hq.get() : nullptr;
}

// Callers pass taskcount, which holds a block number only in some lists, so both the list and the
// range are tested before indexing.
bool ValidBlock(int32_t b) { return HBlkList && b >= 0 && b < NumHBlks; }

// Ends a re-targeting subaction: the walk starts again at the nearest earlier satStartMove.
void WalkAgain(OPPN* p, SubactionCall& call) {
  RestartWalk(p);
  p->fetchNext = 1;
  call.again = true;
}

// The blocks beside the left and right ends of the front side, by facing.
struct FrontEnds {
  int32_t lx, ly, rx, ry;
};
// plotX and plotY are the high edges, and the low ones come from subtracting plotW1 and plotD1.
// With plotX 20, plotW1 5 and plotY 30, facing 1 gives (15, 31) and (20, 31), one row outside the
// plot.
FrontEnds FrontEndsOf(const HOUSE* h) {
  const int32_t x0 = h->plotX - h->plotW1, x1 = h->plotX;
  const int32_t y0 = h->plotY - h->plotD1, y1 = h->plotY;
  switch (h->facing & 3) {
    case 0:
      return {x1 + 1, y1, x1 + 1, y0};
    case 1:
      return {x0, y1 + 1, x1, y1 + 1};
    case 2:
      return {x0 - 1, y0, x0 - 1, y1};
    default:
      return {x1, y0 - 1, x0, y0 - 1};
  }
}

}  // namespace

void SatFindTargetDoor(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satFindTargetDoor");
  GetDoorPointRandom(t, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(t);
  EndSubaction(p, call, true);
}

void SatFindTargetGate(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satFindTargetGate");
  SetDestination(p, BlockCentre(t->doorX), BlockCentre(t->doorY), t);
  EndSubaction(p, call, true);
}

void SatFindTargetSide(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satFindTargetSide");
  // A type outside the table counts as extent 0, which keeps HOUSES from being indexed out of
  // range.
  int32_t extentY =
      t->type >= 0 && t->type < kHouseTypeCount ? HOUSES[static_cast<size_t>(t->type)].extentY : 0;
  SetDestination(p, t->x * 16 + 24, t->y * 16 - extentY + 8, t);
  EndSubaction(p, call, true);
}

void SatFindTargetDoorOff(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satFindTargetDoorOff");
  int32_t bx = t->x * 16 + 15, by = t->y * 16 + 15;
  // The sign of the offset picks the side of the house: zero or more runs back along y, negative
  // runs back along x. The draw less 4 scatters people a little around the door, so offset 20 with
  // draw 4 gives by - 20, and offset -20 with draw 0 gives bx - 24.
  int32_t o = DoorOffsetOf(t);
  int32_t r = static_cast<int32_t>(SyncRandom(9));
  if (o >= 0)
    SetDestination(p, bx + 7, by - o - 4 + r, t);
  else
    SetDestination(p, bx + o - 4 + r, by + 7, t);
  EndSubaction(p, call, true);
}

void SatFindLHS(OPPN* p, SubactionCall& call) {
  FrontEnds e = FrontEndsOf(Target(p, "targetSite in satFindLHS"));
  // The end block lies outside the plot, hence no destination site.
  SetDestination(p, BlockCentre(e.lx), BlockCentre(e.ly), nullptr);
  EndSubaction(p, call, true);
}

void SatFindRHS(OPPN* p, SubactionCall& call) {
  FrontEnds e = FrontEndsOf(Target(p, "targetSite in satFindRHS"));
  SetDestination(p, BlockCentre(e.rx), BlockCentre(e.ry), nullptr);
  EndSubaction(p, call, true);
}

void SatChoosePosnOnSite(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satChoosePosnOnSite");
  // Set before the search, so a plot where no draw hits a free block leaves the walker where it
  // is.
  StayHere(p);
  for (int32_t i = 0; i < kRedraws; ++i) {
    // Draws run backwards from the high edge. With plotX 20 and plotW1 5, x lies between 241 and
    // 320.
    int32_t x = t->plotX * 16 - Draw(t->plotW1 * 16);
    int32_t y = t->plotY * 16 - Draw(t->plotD1 * 16);
    if (BlockFlags(x >> 4, y >> 4) & kMapFree) {
      SetDestination(p, x, y, t);
      break;
    }
  }
  EndSubaction(p, call, true);
}

void SatFrontGarden(OPPN* p, SubactionCall& call) {
  HOUSE* t = Target(p, "targetSite in satFrontGarden");
  FindFrontGarden(t, "satFrontGarden", p, &p->DestnX, &p->DestnY);
  p->destSite.set(t);
  EndSubaction(p, call, true);
}

void SatThisGarden(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->currSite, "currSite in satThisGarden");
  HOUSE* site = p->currSite.get();
  FindFrontGarden(site, "satThisGarden", p, &p->DestnX, &p->DestnY);
  p->destSite.set(site);
  EndSubaction(p, call, true);
}

void SatGotoGate(OPPN* p, SubactionCall& call) {
  // Without a current site the earlier destination stays and the subaction still ends.
  if (HOUSE* site = p->currSite.get())
    SetDestination(p, BlockCentre(site->doorX), BlockCentre(site->doorY), site);
  EndSubaction(p, call, true);
}

void SatGotoTargetOppn(OPPN* p, SubactionCall& call) {
  // Takes the other person's position at this moment; later movement does not change the stored
  // destination.
  if (OPPN* t = p->targetOppn.get()) SetDestination(p, t->xpos, t->ypos, t->currSite.get());
  EndSubaction(p, call, true);
}

void SatGotoEstate(OPPN* p, SubactionCall& call) {
  // taskcount carries the house block's number here. A number out of range leaves the destination
  // untouched.
  if (ValidBlock(p->taskcount)) {
    const HBlkRect& r = HBlkList[p->taskcount].rect;
    SetDestination(p, BlockCentre(r.x1), BlockCentre(r.y1), nullptr);
  }
  EndSubaction(p, call, true);
}

void SatChooseBlkDest(OPPN* p, SubactionCall& call) {
  if (ValidBlock(p->taskcount)) {
    const HBlkRect& r = HBlkList[p->taskcount].rect;
    // Only a valid block reaches this fallback; an invalid one keeps the old destination instead.
    StayHere(p);
    for (int32_t i = 0; i < kRedraws; ++i) {
      int32_t x = p->xpos + static_cast<int32_t>(SyncRandom(384)) - 192;
      int32_t y = p->ypos + static_cast<int32_t>(SyncRandom(384)) - 192;
      int32_t bx = x >> 4, by = y >> 4;
      // OnMap comes first so that BlockFlags is asked only about blocks on the map. The point must
      // also be border or free ground inside the block's rectangle, whose edges count as inside.
      if (!OnMap(bx, by) || !(BlockFlags(bx, by) & (kMapBorder | kMapFree)) || bx < r.x0 ||
          bx > r.x1 || by < r.y0 || by > r.y1)
        continue;
      SetDestination(p, x, y, FindSiteAt(x, y));
      break;
    }
  }
  EndSubaction(p, call, true);
}

void SatChooseRandomPosn(OPPN* p, SubactionCall& call) {
  p->destSite.set(RandomPointNear(p->xpos, p->ypos, 0, 64, &p->DestnX, &p->DestnY));
  EndSubaction(p, call, true);
}

void SatFindNearby(OPPN* p, SubactionCall& call) {
  p->destSite.set(RandomPointNear(p->xpos, p->ypos, 0, 256, &p->DestnX, &p->DestnY));
  EndSubaction(p, call, true);
}

void SatFindKennel(OPPN* p, SubactionCall& call) {
  // The kennel is looked up only at the person's own house. Without an owner the team's
  // headquarters serves, by its door, and with neither the destination stays as it was.
  HOUSE* home = p->owner.get();
  bool owned = home != nullptr;
  if (!home) home = TeamHeadquarters(p);
  int32_t kx = 0, ky = 0;
  if (owned) FindHouseObjectCell(home, &kx, &ky);
  // ky starts at 0 and stays the sign of a missing object, in which case the house door is used.
  if (owned && ky > 0)
    SetDestination(p, kx, ky, home);
  else if (home) {
    GetDoorPointRandom(home, 0, &p->DestnX, &p->DestnY);
    p->destSite.set(home);
  }
  p->stopRange = 1;
  EndSubaction(p, call, true);
}

void SatSetupDestn(OPPN* p, SubactionCall& call) {
  // Reads the stored value as unsigned 16 bits, so -1 becomes 65535 rather than a negative
  // position.
  int32_t x = static_cast<uint16_t>(p->NextDestX);
  int32_t y = static_cast<uint16_t>(p->NextDestY);
  if (OnMap(x >> 4, y >> 4) && (BlockFlags(x >> 4, y >> 4) & kMapFree)) {
    SetDestination(p, x, y, FindSiteAt(x, y));
    p->stopRange = 1;
    EndSubaction(p, call, true);
    return;
  }
  // An unusable point does not end the subaction normally: the person goes on with the list named
  // by the first operand.
  ContinueWithList(p, call, ListOperand(p, 0));
}

void SatNextBusiness(OPPN* p, SubactionCall& call) {
  HOUSE* s = p->currSite ? p->currSite.get() : p->destSite.get();
  if (!s) {
    StartTask(p, 0, ListLoiter);
    return;
  }
  // Starting from the same house means that a round with no other suitable house returns to it.
  HOUSE* next = s;
  uint32_t guard = 0;
  // The block's houses may form a ring, so the walk stops at a null link, on coming back to s, or
  // after kHouseSlots steps.
  for (HOUSE* h = s->nextInBlock.get(); h && h != s && guard < kHouseSlots;
       h = h->nextInBlock.get(), ++guard)
    if (h->state == kHouseComplete && (h->flags & kResidential) && !(h->flags2 & kNotInRound)) {
      next = h;
      break;
    }
  GetDoorPoint(next, &p->DestnX, &p->DestnY);
  p->destSite.set(next);
  EndSubaction(p, call, true);
  // When the round leads back to the house the person is already inside, one further word of the
  // list is stepped over. This adjusts the position that EndSubaction has left, so it must follow
  // that call.
  if (next == p->currSite.get() && p->sqf_inhouse && p->subactionList)
    p->subactionList = ListAt(ListIndex(p->subactionList) + 1);
}

void SatNewDestn(OPPN* p, SubactionCall& call) {
  int32_t x = p->xpos, y = p->ypos;
  bool found = false;
  for (int32_t i = 0; i < kRedraws && !found; ++i) {
    x = p->xpos + static_cast<int32_t>(SyncRandom(256)) - 128;
    y = p->ypos + static_cast<int32_t>(SyncRandom(256)) - 128;
    found = OnMap(x >> 4, y >> 4) && (BlockFlags(x >> 4, y >> 4) & kMapOpen);
  }
  // x and y hold the last draw even when it was refused, so found decides whether they may be
  // used.
  if (found)
    PickDestinationNear(p, nullptr, x, y, nullptr, 1);
  else
    StayHere(p);
  WalkAgain(p, call);
}

void SatFollowLeader(OPPN* p, SubactionCall& call) {
  const OPPN* leader = p->leader.get();
  if (!leader) {
    StartTask(p, 0, ListReturnHome);
    return;
  }
  int32_t x = leader->xpos, y = leader->ypos;
  // Followers head for where the leader is going. A zero in either coordinate counts as no
  // destination, and the leader's own position is used.
  if (leader->DestnX != 0 && leader->DestnY != 0) {
    x = leader->DestnX;
    y = leader->DestnY;
  }
  HOUSE* site = (BlockFlags(x >> 4, y >> 4) & kMapBuildable) ? FindSiteAt(x, y) : nullptr;
  // Passed by pointer, so a local copy gives each call the full radius again.
  int32_t radius = kFollowRadius;
  PickDestinationNear(p, site, x, y, &radius, 1);
  WalkAgain(p, call);
}

void SatAvoid(OPPN* p, SubactionCall& call) {
  bool demo = DemoGame != 0;
  if (!IsComputerTeam(p->teamno) || demo) {
    EndSubaction(p, call, true);
    return;
  }
  HOUSE* t = Target(p, "targetSite in satAvoid");
  // Records the current list position before the early exit below, so it is set whether or not a
  // detour follows.
  p->subactionLoop = p->subactionList;
  if (p->currSite.get() == t) {
    EndSubaction(p, call, true);
    return;
  }
  const int32_t bx = p->xpos >> 4, by = p->ypos >> 4, gx = t->doorX, gy = t->doorY;
  int32_t n, cx, cy, ax, ay;
  // The detour leaves the line to the gate sideways, across its longer axis. From block (10, 20)
  // to gate (30, 24), the centre is (20, 23) and n is 5 plus a draw over 20, so blocks (20, 23 +
  // n) and (20, 23 - n) are tried.
  if (std::abs(bx - gx) > std::abs(by - gy)) {
    n = Draw(std::abs(bx - gx)) + std::abs(bx - gx) / 4;
    cx = bx + (gx - bx) / 2;
    cy = gy + (by - gy) / 4;
    ax = 0, ay = 1;
  } else {
    n = Draw(std::abs(by - gy)) + std::abs(by - gy) / 4;
    cx = gx + (bx - gx) / 4;
    cy = by + (gy - by) / 2;
    ax = 1, ay = 0;
  }
  // Counts down from the widest offset, trying the plus side before the minus side, and reaches
  // the centre itself last.
  for (; n >= 0; --n) {
    int32_t x = cx + n * ax, y = cy + n * ay;
    bool found = OnMap(x, y) && (BlockFlags(x, y) & kMapBorder);
    if (!found) {
      x = cx - n * ax;
      y = cy - n * ay;
      found = OnMap(x, y) && (BlockFlags(x, y) & kMapBorder);
    }
    if (!found) continue;
    SetDestination(p, BlockCentre(x), BlockCentre(y), nullptr);
    // Enters the walk directly instead of ending the subaction. newSubaction makes it start
    // afresh, and the cleared fetchNext keeps the next list word from replacing it.
    p->subaction = satStartMove;
    p->subcount = 0;
    p->newSubaction = 1;
    p->fetchNext = 0;
    return;
  }
  EndSubaction(p, call, true);
}
