// Daily checks of the characters: fatigue slowing people down and sending tired builders home,
// and the zombies that rise on an estate for a hundred days.
#include "city/daily_checks.h"

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/people.h"
#include "platform/balance.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr uint32_t kKeepSpeed = 0x200000 | 0x1000;
constexpr uint32_t kOnOwnSite2 = 0x20, kListed = 0x80;
constexpr int32_t kRestToken = 370;
constexpr int32_t kZombieDays = 100, kZombieEvery = 4, kZombieRemap = 5;

bool HumanTeam(int32_t team) {
  return team > kTeamCouncil && team < kTeamCount && !TEAMS[static_cast<size_t>(team)].Computer;
}

// Sets the walking speed from htk, then wears down a builder of a human-controlled team. Speed
// stays alone while a fast-speed or keep-speed flag is on, so a running character is not slowed
// here.
void Fatigue(OPPN* p) {
  const CharType& type = CHARACTERS[static_cast<size_t>(p->oppntype)];
  if (!(p->flags & (OF_FASTSPEED | kKeepSpeed))) {
    if (p->htk < type.tiredThreshold)
      SetMoveSpeed(p, 1, 1);
    else
      SetMoveSpeed(p, type.normalSpeed, type.slowSpeed);
  }
  const HOUSE* site = p->currSite.get();
  // Wear applies to listed, living characters on their own site in state 0 with no intruders.
  // Computer teams and the council do not tire.
  if (!HumanTeam(p->teamno) || !site || site->state != 0 || !(p->flags2 & kOnOwnSite2) ||
      site->intruders > 0 || p->htk <= 0 || !(p->flags & kListed))
    return;
  const int32_t wear = p->tool >= 0 && p->tool < kToolTypeCount ? TOOLS[static_cast<size_t>(p->tool)].tiredValue : 0;
  // Wear stops at 1, so tiredness alone cannot bring htk to zero: htk 5 with a wear of 8 leaves 1.
  p->htk = p->htk - wear < 1 ? 1 : p->htk - wear;
  if (p->htk >= type.retreatThreshold) return;
  HOUSE* hq = TeamData[p->teamno].hq.get();
  if (!hq) return;
  StartTask(p, 0, ListGoIn);
  GetDoorPointRandom(hq, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(hq);
  p->oppnmesstoken = kRestToken;
}

}  // namespace

void Chk_WorkerFatigue() {
  if (!OppnList || !TeamData) return;
  // The last record, whose nextchar is null, only ends the list and is not treated as a character.
  for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get())
    if (p->id != 0 && p->oppntype >= kCharWorker && p->oppntype <= kCharTenantF) Fatigue(p);
}

void Chk_ZombieRising() {
  if (!HBlkList) return;
  for (int32_t i = 0; i < NumHBlks; ++i) {
    HBlk& b = HBlkList[i];
    if (b.zombieDay == 0) continue;
    // A difference of exactly 100 days still counts as rising; at 101 the day goes back to 0,
    // which marks a block without zombies.
    if (GameTime - b.zombieDay > kZombieDays) {
      b.zombieDay = 0;
      continue;
    }
    if (GameTime % kZombieEvery != 0 || !OnMap(b.zombieX >> 4, b.zombieY >> 4)) continue;
    OPPN* z = CreateOppn(kTeamCouncil, kCharZombie, b.zombieX, b.zombieY);
    if (SyncDraw(2)) z->teamremap = kZombieRemap;
    StartTask(z, 0, ListRoamBlock);
    z->direction = SyncDraw(2);
    // The zombie carries its block as an index into HBlkList.
    z->taskcount = i;
  }
}
