// Zeppelin_prg: the helicopter that flies in from beyond the map's edge. Its state (`task`) runs
// one of two flights: from 0 it lifts a prisoner (its destOppn) into its winch and drops it at a
// prison, from 22 it drops a bomb at a point; both leave the map again and vanish. `count` is its
// speed, (saDestX, saDestY) its velocity, `taskcount` its winch length.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "behaviour/object_programs.h"
#include "platform/balance.h"
#include "platform/sound.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/fighting.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kWinchStart = 4;
constexpr int32_t kWinchDown = 78;
constexpr int32_t kWinchUp = 28;
constexpr int32_t kHeldBelow = 46;     // the prisoner hangs this far under the winch
constexpr int32_t kPrisonRoom = 3;     // people a prison holds
constexpr int32_t kDropPoint = 24;     // into the drop house's tile
constexpr int32_t kBeyondEdge = 36;    // blocks beyond the map edge it leaves by
constexpr int32_t kFacingRange = 32;
constexpr int32_t kBombOffset = 8;
constexpr int32_t kBombHeight = 32;
constexpr int32_t kPauseLength = 20;
constexpr int32_t kSampleWinchOut = 50;
constexpr int32_t kSampleWinchDown = 12;
constexpr int32_t kSampleBombAway = 30;
constexpr int32_t kLiftState = 5;      // flying the prisoner to prison: the slower flight
constexpr int32_t kLiftTopSpeed = 8;
constexpr int32_t kTopSpeed = 10;

enum class Next { Stay, Advance, Gone };

void SoundWhenDrawn(const OPPN* heli, int32_t sample) {
  if (heli->pRegion) PlaySfx(sample, heli->scalevolume);
}

// No flight ever goes faster (m / 8 below 100 units is at most 12); a damaged record's speed and
// velocity are held to it.
constexpr int32_t kSpeedLimit = 16;

// A coordinate moved by one pass's velocity, wrapping as the depth key does.
int32_t Moved(int32_t at, int32_t velocity) {
  const int32_t v = std::clamp(velocity, -kSpeedLimit, kSpeedLimit);
  return static_cast<int32_t>(static_cast<uint32_t>(at) + static_cast<uint32_t>(v));
}

Next Fly(OPPN* heli, OPPN*) {
  heli->xpos = Moved(heli->xpos, heli->saDestX);
  heli->ypos = Moved(heli->ypos, heli->saDestY);
  const int64_t dx = int64_t{heli->DestnX} + 2 - heli->xpos, dy = int64_t{heli->DestnY} + 2 - heli->ypos;
  const int64_t m = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  auto fit = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); };
  if (m > kFacingRange) heli->direction = Direction(0, 0, fit(dx), fit(dy), nullptr);
  const int32_t top = heli->task == kLiftState ? kLiftTopSpeed : kTopSpeed;
  int64_t speed = std::clamp(heli->count, 0, kSpeedLimit);
  if (m > 100) {
    speed = std::min<int64_t>(speed + 1, top);
  } else {
    speed = std::max(speed - 2, m / 8);
    if (m > 4) speed = std::max<int64_t>(speed, 2);
    if (m > 0) speed = std::max<int64_t>(speed, 1);
  }
  heli->count = static_cast<int32_t>(speed);
  if (m == 0) {
    heli->saDestX = heli->saDestY = 0;
    return Next::Advance;
  }
  heli->saDestX = static_cast<int32_t>(dx * speed / m);
  heli->saDestY = static_cast<int32_t>(dy * speed / m);
  return Next::Stay;
}

// The cage the prisoner stands in.
OPPN* CageOf(const OPPN* prisoner) {
  for (OPPN* rec = OppnList->next.get(); rec && rec->next; rec = rec->next.get())
    if (rec->id != 0 && rec->main_prg.tag == CNV_PRG_START + PRG_Cage_prg &&
        rec->destOppn.get() == prisoner)
      return rec;
  return nullptr;
}

Next WinchOut(OPPN* heli, OPPN* prisoner) {
  heli->taskcount = kWinchStart;
  if (OPPN* winch = AllocOppnIfSpare()) {
    AddOppn(heli, winch, heli->xpos, heli->ypos);
    winch->main_prg.set(PRG_Winch_prg);
    winch->destOppn.set(heli);
  }
  if (prisoner) {
    StartTask(prisoner, 0, ListToPrison);
    const uint32_t gfx = prisoner->gfx, frame = prisoner->frameno;
    SetAction(prisoner, actStand);
    prisoner->gfx = gfx;
    prisoner->frameno = frame;
    prisoner->destOppn.set(CageOf(prisoner));
  }
  SoundWhenDrawn(heli, kSampleWinchOut);
  return Next::Advance;
}

Next Lower(OPPN* heli, OPPN*) {
  heli->taskcount += 2;
  if (heli->taskcount <= kWinchDown) return Next::Stay;
  SoundWhenDrawn(heli, kSampleWinchDown);
  heli->subcount = 0;
  return Next::Advance;
}

Next Raise(OPPN* heli, OPPN* prisoner) {
  heli->taskcount -= 1;
  if (heli->taskcount >= kWinchUp) return Next::Stay;
  if (OPPN* cage = prisoner ? LiveRecord(prisoner->destOppn) : nullptr) cage->sqf_gp0 = 1;
  return Next::Advance;
}

HOUSE* DropHouse(const OPPN* heli) {
  if (HOUSE* prison = FirstHouse([heli](const HOUSE* h) {
        return h->owner == heli->teamno && h->type == kHousePrison && h->state >= kHouseComplete &&
               h->saleDay < kPrisonRoom;
      }))
    return prison;
  if (HOUSE* police = PoliceHeadquarters()) return police;
  return heli->teamno >= 0 && heli->teamno < kTeamRecords && TeamData ? TeamData[heli->teamno].hq.get()
                                                                      : nullptr;
}

Next ChooseDrop(OPPN* heli, OPPN*) {
  if (const HOUSE* house = DropHouse(heli)) {
    heli->DestnX = house->x * 16 + kDropPoint;
    heli->DestnY = house->y * 16 + kDropPoint;
  }
  return Next::Advance;
}

Next Release(OPPN* heli, OPPN* prisoner) {
  ClearDestOppn(heli);
  if (prisoner) {
    prisoner->sqf_gp0 = 1;
    if (OPPN* cage = LiveRecord(prisoner->destOppn)) cage->sqf_gp0 = 0;
    prisoner->destOppn.set(nullptr);
  }
  return Next::Advance;
}

Next Wait(OPPN* heli, OPPN*) {
  if (--heli->taskcount > 0) return Next::Stay;
  heli->taskcount = 0;
  return Next::Advance;
}

// The point 36 blocks beyond the map edge nearest to its block.
Next Leave(OPPN* heli, OPPN*) {
  const int32_t bx = heli->xpos >> 4, by = heli->ypos >> 4;
  const int32_t beyond = kBeyondEdge * 16;
  struct Edge {
    int32_t distance;
    bool alongX;
    int32_t to;
  };
  const Edge edges[] = {
      {bx, true, -beyond},
      {MapWidth - bx, true, (MapWidth + kBeyondEdge) * 16},
      {by, false, -beyond},
      {MapHeight - by, false, (MapHeight + kBeyondEdge) * 16},
  };
  const Edge* nearest = std::min_element(std::begin(edges), std::end(edges),
                                         [](const Edge& a, const Edge& b) { return a.distance < b.distance; });
  heli->DestnX = nearest->alongX ? nearest->to : heli->xpos;
  heli->DestnY = nearest->alongX ? heli->ypos : nearest->to;
  return Next::Advance;
}

Next Vanish(OPPN* heli, OPPN*) {
  KillOppn(heli);
  return Next::Gone;
}

Next DropBomb(OPPN* heli, OPPN*) {
  if (OPPN* bomb = AllocOppnIfSpare()) {
    AddOppn(heli, bomb, heli->xpos - kBombOffset, heli->ypos - kBombOffset);
    bomb->zadjust = heli->zadjust + heli->yadjust + kBombHeight;
    bomb->teamno = heli->teamno;
    InitSeq(bomb, SeqEntryRef(SE_seqFallingBomb));
    bomb->main_prg.set(PRG_Bomb_prg);
  }
  NewAnimOppnAt(heli->xpos - 1, heli->ypos - 1, SeqEntryRef(SE_seqBombRelease));
  PlaySfx(kSampleBombAway, heli->scalevolume);
  heli->subcount = 0;
  return Next::Advance;
}

Next Pause(OPPN* heli, OPPN*) {
  return ++heli->subcount < kPauseLength ? Next::Stay : Next::Advance;
}

using StateStep = Next (*)(OPPN* heli, OPPN* prisoner);

// By state; a state without a step is none of the two flights.
constexpr StateStep kStates[] = {
    Fly,    WinchOut, Lower,   Raise,   ChooseDrop, Fly,     Release, Wait,    Leave, Fly,
    Vanish, nullptr,  nullptr, nullptr, nullptr,    nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, Fly,     DropBomb, Pause,     Leave,   Fly,     Vanish,
};

void CarryUnder(const OPPN* heli, OPPN* prisoner) {
  prisoner->xpos = heli->xpos - 1;
  prisoner->ypos = heli->ypos - 1;
  prisoner->scrnx = heli->scrnx;
  prisoner->scrny = heli->scrny - 1;
  prisoner->zadjust = heli->zadjust + heli->yadjust + heli->taskcount + kHeldBelow;
}

}  // namespace

int32_t Zeppelin_prg(OPPN* rec) {
  OPPN* prisoner = LivePerson(rec->destOppn);
  if (prisoner && prisoner->htk == 0) prisoner = nullptr;
  const StateStep step =
      rec->task >= 0 && rec->task < static_cast<int32_t>(std::size(kStates)) ? kStates[rec->task] : nullptr;
  if (!step) {
    KillOppn(rec);
    return 0;
  }
  switch (step(rec, prisoner)) {
    case Next::Gone:
      return 0;
    case Next::Advance:
      ++rec->task;
      break;
    case Next::Stay:
      break;
  }
  RunMov(rec);
  RunSeq(rec);
  if (prisoner && rec->task >= 3 && rec->task <= 5) CarryUnder(rec, prisoner);
  return 0;
}
