// Attacks on persons, houses and fences, death, knock-out and recovery subactions, the hold-up,
// and the accounting of a kill.
#include "behaviour/fighting.h"
#include "world/command_outbox.h"
#include "platform/session.h"

#include <cstdlib>

#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/kills.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/police.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/undesirables.h"
#include "behaviour/walking.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/held.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

// Runs attacks on people, houses and fences, and what follows from them: death, knock-out,
// recovery and the scoring of kills. SendToAttack and SendToAttackHouse start an action list, and
// the handlers then run repeatedly, using subcount to space the strokes and sqf_trigger to learn
// that a phase is over. Blows on a computer team's house can call out a defender, who is sent
// through the same SendToAttack. Blows only wear a house down to a floor; marking it for
// destruction is a separate step in SatRepHouseDestroy.
constexpr int32_t kAttackTask = 2;
constexpr int32_t kAttackHouseTask = 12;
constexpr int32_t kDefendTask = 9;
constexpr int32_t kRoundsTask = 13;
constexpr int32_t kGangsterReach = 36;
constexpr uint32_t kMissionMessage = 0x1000000;  // flags2: the player is told when it is hit
constexpr int32_t kMessageKind = 2;
constexpr int32_t kMessageSound = 78;
constexpr int32_t kTextHitWarning = 999;
constexpr int32_t kHouseStrengthFloor = 3000;
constexpr int32_t kHouseStrengthWrecked = 5000;
constexpr int32_t kWreckDamage = 500;
constexpr int32_t kHouseMarkedForDestruction = 0x8;  // flags2
constexpr uint32_t kMayWreckOwn = 0x800000;          // flags
constexpr uint32_t kOnSiteAndAlive = 0x81;           // flags
// Compared as a pair in SatFindUndesOnSite: both bits are masked out, and only OF_CANBEHIT may
// remain.
constexpr uint32_t kHiddenIntruder = 0x100004;       // flags: never chased, can be hit
constexpr int32_t kFenceStrokeTime = 100;
constexpr int32_t kFixerDistance = 1000;
constexpr int32_t kHeldUpAction = 22;
constexpr uint32_t kGuard = kOppnSlots;  // bounds every walk of a link chain
// Mission ends and their texts.
constexpr int32_t kMissionEndReason = 8;
constexpr int32_t kTextLevel5Kill = 493;
constexpr int32_t kTextCousinKilled = 506;
constexpr int32_t kTextCousinKilledLate = 993;
constexpr uint32_t kFlaggedGangster = 0x200000;
constexpr uint32_t kNoSpirit = 0x400000;  // flags2

int32_t Level() { return LevelNo; }

void EndOwnGame() {
  PostEndGameForPlayer(MyTeam, kMissionEndReason);
}

// The pop-ups of a kill go through the message ring: a pop-up shown inside the object pass would
// run the game step inside itself.
void MissionPopup(int32_t text) {
  QueueMessage(kMessageKind, 0, MyTeam, 0, 0, text, kMessageSound, 0, 0);
}

bool IsComputerOwned(const HOUSE* house) { return IsComputerTeam(house->owner); }

// ToolRowOf has already replaced an invalid tool, so the row needs no further range test here.
const ToolType& ToolOf(const OPPN* p) { return TOOLS[static_cast<size_t>(ToolRowOf(p))]; }

// Counts the calls to the next stroke down; true while they last.
bool CountingDown(OPPN* p) {
  // With subcount 3, three calls return true and the fourth lets the stroke happen.
  if (p->subcount <= 0) return false;
  --p->subcount;
  return true;
}

// Moves the read position forward past the next satUntilFlag and its label: the loop is skipped.
void SkipUntilLoop(OPPN* p, SubactionCall& call) {
  const uint32_t words = static_cast<uint32_t>(EofAct - SofAct);
  // Adding 2 passes the flag word and its label. If that would leave the script, the position
  // stays on the flag, and if no flag follows, it does not move at all.
  for (uint32_t at = ListIndex(p->subactionList); at < words; ++at)
    if (SofAct[at] == satUntilFlag) {
      p->subactionList = ListAt(at + 2 < words ? at + 2 : at);
      break;
    }
  p->fetchNext = 1;
  call.again = true;
}

// The free member of the owner team nearest to the attacker; a Fixer only when nobody else is.
OPPN* NearestDefender(const HOUSE* house, const OPPN* attacker) {
  if (!ValidTeam(house->owner) || house->owner >= kTeamRecords) return nullptr;
  OPPN* best = nullptr;
  int32_t bestDistance = 0;
  uint32_t guard = 0;
  for (OPPN* m = TeamData[house->owner].members.get(); m && guard < kGuard;
       m = m->nextteam.get(), ++guard) {
    // Free means without a task, with htk left, set to help, and not already marked by an earlier
    // SendToAttack through sqf_noresponse.
    if (m->task != 0 || m->htk <= 0 || !(m->flags & OF_HELPS) || m->sqf_noresponse) continue;
    int32_t d = std::abs(m->xpos - attacker->xpos) + std::abs(m->ypos - attacker->ypos);
    // The penalty is added to the distance: a Fixer 40 away counts as 1040 and loses to another
    // member at 900. On equal values the earlier member stays chosen.
    if (m->oppntype == kCharFixer) d += kFixerDistance;
    if (!best || d < bestDistance) {
      best = m;
      bestDistance = d;
    }
  }
  return best;
}

void CallDefender(HOUSE* house, OPPN* attacker) {
  // Zero means that no attack has been noted yet. The first blow only starts the clock, so a
  // defender comes at the earliest after one interval.
  if (house->lastDefence == 0) {
    house->lastDefence = GameTime;
    return;
  }
  const int32_t factor = CurrAIProfile ? CurrAIProfile->defenceFactor : 100;
  const int32_t interval = house->type >= 0 && house->type < kHouseTypeCount
                               ? HOUSES[static_cast<size_t>(house->type)].defenceInterval
                               : 0;
  // With interval 200 and factor 150, 300 of GameTime must pass between calls.
  if (GameTime - house->lastDefence < interval * factor / 100) return;
  if (OPPN* defender = NearestDefender(house, attacker))
    if (SendToAttack(defender, attacker, 1)) defender->task = kDefendTask;
  // The clock restarts even when nobody was free to come, so the search is not repeated at each
  // blow.
  house->lastDefence = GameTime;
}

void StrikeHouse(OPPN* p, HOUSE* house) {
  // Force 20 gives 200, doubled to 400 for a gangster at difficulty 0; a curtain with 25 percent
  // protection leaves 300.
  int32_t damage = p->force * 10;
  if (p->oppntype == kCharGangster && Difficulty == 0) damage *= 2;
  if (house->products[kProductCurtain] != 0) damage = damage * (100 - CurtainProtectionPC) / 100;
  // A house at 3100 hit for 300 stops at 3000, and one already at or under the floor is left alone
  // rather than raised to it.
  if (house->strength > kHouseStrengthFloor)
    house->strength =
        house->strength - damage > kHouseStrengthFloor ? house->strength - damage : kHouseStrengthFloor;
}

}  // namespace

void FollowHolder(OPPN* p) {
  if (!(p->flags2 & OF2_HELD)) return;
  const OPPN* holder = p->targetOppn.get();
  // The held person is let go as soon as the holder is gone, has no htk left or recoils; otherwise
  // it would stay tied to someone who cannot hold it.
  if (!holder || holder->id == 0 || holder->htk <= 0 || holder->sqf_recoil) {
    FreeHeldCharacter(p);
    return;
  }
  p->xpos = holder->xpos;
  p->ypos = holder->ypos;
  // The site moves with the position, so the two keep agreeing while the person is carried along.
  p->currSite = holder->currSite;
}

// Falls back from the person's own tool to its type's default and then to bare hands, so an unset
// or invalid tool still gives a row.
int32_t ToolRowOf(const OPPN* p) {
  if (p->tool >= 0 && p->tool < kToolTypeCount) return p->tool;
  const CharType* type = CharTypeOf(p);
  if (type && type->defaultTool >= 0 && type->defaultTool < kToolTypeCount) return type->defaultTool;
  return kToolHands;
}

int32_t SendToAttack(OPPN* p, OPPN* target, int32_t interrupt) {
  if (interrupt) {
    // If the interruption is refused, nothing about the target is written and 0 tells the caller
    // that the person is not coming.
    if (!InterruptTask(p, kAttackTask, ListAttackPerson)) return 0;
  } else {
    StartTask(p, kAttackTask, ListAttackPerson);
  }
  p->DestnX = target->xpos;
  p->DestnY = target->ypos;
  SetDestOppn(p, target);
  const ToolType& tool = ToolOf(p);
  // The random part makes attackers with the same tool stop at different distances.
  p->stopRange = tool.attackReach + SyncDraw(tool.reachSpread);
  p->sqf_noresponse = 1;
  p->flags2 |= OF2_ATTACKHOUSE;
  return 1;
}

void SendToAttackHouse(OPPN* p, HOUSE* house) {
  StartTask(p, kAttackHouseTask, ListAttackHouse);
  // The house travels in targetSite; SatChooseHseAttPosn copies it to destSite, where
  // SatAttackHouse looks for it.
  p->targetSite.set(house);
  p->flags2 |= OF2_ATTACKHOUSE;
}

void SatAttackPerson(OPPN* p, SubactionCall& call) {
  OPPN* target = p->destOppn.get();
  CheckNotNull(p, target, "destOppn in satAttackPerson");
  // The target is already finished, so the attacker drops it and clears its task, which makes it
  // available again.
  if (target->htk == 0) {
    ClearDestOppn(p);
    p->task = 0;
    EndSubaction(p, call, !p->sqf_recoil);
    return;
  }
  int32_t d = 0;
  p->direction = Direction(p->xpos, p->ypos, target->xpos, target->ypos, &d);
  // Checked before the countdown, so a target that moves off is followed at once instead of after
  // the pause. A gangster may strike from up to 36 even when its stopRange is shorter.
  if (d > p->stopRange && (p->oppntype != kCharGangster || d > kGangsterReach)) {
    RestartWalk(p);
    call.again = true;
    return;
  }
  if (CountingDown(p)) return;
  const ToolType& tool = ToolOf(p);
  // The projectile or flash of a blow is optional: none while the pool keeps its reserve.
  if (tool.spawnRec >= 0 && tool.spawnRec < kSpawnRecs && OppnFreeCount >= kSpareSlots) {
    OPPN* spawned = SpawnFromRec(p, &SpawnRecTable[tool.spawnRec]);
    // The spawned object carries both the person it is meant for and the one who sent it.
    spawned->destOppn.set(target);
    spawned->aggressor.set(p);
  }
  SetAction(p, actAttack);
  p->infostr = kInfoAttacking;
  p->subcount = tool.attackInterval;
  // Clearing the flag makes the warning appear once, and KillAccounting then does not repeat it.
  // The message points at the middle of the target's block: 100 becomes 96 + 8, or 104.
  if (p->teamno == MyTeam && (target->flags2 & kMissionMessage)) {
    target->flags2 &= ~kMissionMessage;
    QueueMessage(kMessageKind, 0, target->teamno, (target->xpos & ~15) + 8,
                 (target->ypos & ~15) + 8, kTextHitWarning, kMessageSound, 0, 0);
  }
}

void SatAttackHouse(OPPN* p, SubactionCall& call) {
  if (p->sqf_trigger) {
    p->sqf_trigger = 0;
    EndSubaction(p, call, true);
    return;
  }
  if (CountingDown(p)) return;
  HOUSE* house = p->destSite.get();
  CheckNotNull(p, house, "destSite in satAttackHouse");
  p->direction = p->blkypos > house->y ? 3 : 2;
  p->flags2 &= ~OF2_ATTACKHOUSE;
  SetAction(p, actAttack);
  p->infostr = kInfoAttacking;
  p->subcount = ToolOf(p).attackInterval;
  if (p->oppntype == kCharBruto) {
    // Debris starts 12 units ahead of the attacker, on the side of the house.
    const int32_t x = p->xpos + 12 * kFacingDx[p->direction];
    const int32_t y = p->ypos + 12 * kFacingDy[p->direction];
    for (int32_t i = 0; i < kHouseBlowEffects; ++i)
      if (OPPN* debris = NewAnimOppnAt(x, y, HouseBlowEffects[i]))
        debris->direction = static_cast<int32_t>(SyncRandom(4));
  }
  if (house->owner == MyTeam && CityCalls.setMapMarker)
    CityCalls.setMapMarker(house->x, house->y, (house->flags & kHouseHeadquarters) ? 2 : 1);
  StrikeHouse(p, house);
  if (IsComputerOwned(house)) CallDefender(house, p);
}

void SatChooseHseAttPosn(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->targetSite.get();
  CheckNotNull(p, house, "targetSite in satChooseHseAttPosn");
  const HouseType* type =
      house->type >= 0 && house->type < kHouseTypeCount ? &HOUSES[static_cast<size_t>(house->type)]
                                                         : nullptr;
  const int32_t a = type ? type->extentX - 8 : 0;
  const int32_t b = type ? type->extentY - 8 : 0;
  // One draw covers both sides, and its sign picks which. Extents of 40 and 56 give a = 32 and b =
  // 48, so r starts at -32: r = 10 stands at y * 16 - 2 on one side, r = -10 at x * 16 - 2 on the
  // other.
  const int32_t r = SyncDraw(a + b) - a;
  if (r >= 0) {
    p->DestnX = house->x * 16 + 24;
    p->DestnY = house->y * 16 + 8 - r;
  } else {
    p->DestnX = house->x * 16 + 8 + r;
    p->DestnY = house->y * 16 + 24;
  }
  p->destSite.set(house);
  EndSubaction(p, call, true);
}

void SatRepHouseDestroy(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->currSite.get();
  CheckNotNull(p, house, "currSite in satRepHouseDestroy");
  // A team does not wreck its own house unless the person carries the flag that allows it.
  if (house->owner == p->teamno && !(p->flags & kMayWreckOwn)) {
    EndSubaction(p, call, true);
    return;
  }
  // A house still above 5000 sends the list back to its label for more blows. The floor of 3000 in
  // StrikeHouse lies below this, so blows can bring a house there.
  if (house->strength > kHouseStrengthWrecked) {
    JumpToLabel(p, call, CodeIndex(p), OperandWord(p, 0));
    return;
  }
  house->flags2 |= kHouseMarkedForDestruction;
  // The damage is only added to a pending sum; strength is not changed here.
  house->pendingDamage += kWreckDamage;
  if (Level() == 27 && p->oppntype == kCharBruto && p->teamno == MyTeam &&
      house->owner == TeamOrder[3])
    ++Level27Attacks;
  // Other living people on the site are sent off, whatever their team. The wrecker is left out so
  // that its own list goes on.
  uint32_t guard = 0;
  for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar && guard < kGuard;
       c = c->nextchar.get(), ++guard)
    if (c != p && c->currSite.get() == house && (c->flags & kOnSiteAndAlive) == kOnSiteAndAlive &&
        c->htk > 0)
      StartTask(c, 0, ListReturnHome);
  EndSubaction(p, call, true);
}

void SatChooseFencePosn(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->targetSite.get();
  CheckNotNull(p, house, "targetSite in satChooseFencePosn");
  // Without a cell, PlaceNearHouse only picks a place to stand. A zero means that no standing
  // piece was found, so the whole stroke loop is skipped.
  if (PlaceNearHouse(p, house, nullptr)) {
    EndSubaction(p, call, true);
    return;
  }
  SkipUntilLoop(p, call);
}

void SatAttackFence(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->targetSite.get();
  CheckNotNull(p, house, "targetSite in satAttackFence");
  if (p->sqf_trigger) {
    // The stroke has landed. Passing a cell makes PlaceNearHouse change the piece, and sqf_gp0
    // reports that none was found.
    FenceCell cell{};
    if (!PlaceNearHouse(p, house, &cell)) p->sqf_gp0 = 1;
    p->sqf_trigger = 0;
    EndSubaction(p, call, true);
    return;
  }
  if (CountingDown(p)) return;
  // PlaceNearHouse left the facing in taskcount. Adding 4 per stroke counts them without touching
  // the low two bits: 2, 6 and 10 all face 2.
  p->direction = p->taskcount & 3;
  SetAction(p, IsComputerOwned(house) ? actHeavyStroke : actHeldUp);
  p->subcount = kFenceStrokeTime;
  p->taskcount += 4;
}

void SatKillCharacter(OPPN* p, SubactionCall& call) {
  StartDeath(p);
  call.again = true;
}

void SatDie(OPPN* p, SubactionCall& call) {
  // The person stays until its death sequence has run out, moving with its holder if it is held.
  if (p->seq_ptr) {
    FollowHolder(p);
    return;
  }
  // Must come before KillOppn, while the person's record still describes it; leave then tells the
  // caller to stop working on it.
  if (p->flags2 & OF2_NOLIVES) AddPoliceResponse(p);
  KillOppn(p);
  call.leave = true;
}

void SatUnconscious(OPPN* p, SubactionCall& call) {
  // A flag left over from an earlier subaction must not cut the knock-out short.
  if (p->newSubaction) p->sqf_gp0 = 0;
  FollowHolder(p);
  // Waking takes two steps: the time in count passes, or another handler sets the flag, and then
  // the running sequence must finish before Recover.
  if (!p->sqf_gp0) {
    if (GameTime > p->count) p->sqf_gp0 = 1;
    return;
  }
  if (p->seq_ptr) return;
  Recover(p);
  EndSubaction(p, call, true);
}

void SatAfterKnockout(OPPN* p, SubactionCall& call) {
  if (p->oppntype == kCharWaster) {
    // A waster that had a task returns to its rounds, and if teamremap is 0 takes the owner of the
    // site it is on; one without a task loiters. Other kinds go home.
    if (p->task) {
      StartTask(p, kRoundsTask, ListDoRounds);
      if (p->teamremap == 0)
        if (const HOUSE* site = p->currSite.get()) p->teamremap = site->owner;
    } else {
      StartTask(p, 0, ListLoiter);
    }
  } else {
    StartTask(p, 0, ListGoHome);
  }
  call.again = true;
}

void SatFindUndesOnSite(OPPN* p, SubactionCall& call) {
  // An old quarry is dropped first, so a search that finds nobody leaves the dog without one. The
  // first match in the list is taken, not the nearest.
  if (p->destOppn) ClearDestOppn(p);
  if (HOUSE* site = p->currSite.get()) {
    uint32_t guard = 0;
    for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar && guard < kGuard;
         c = c->nextchar.get(), ++guard)
      if (c->currSite.get() == site && c->teamno != p->teamno &&
          (c->flags & kHiddenIntruder) == OF_CANBEHIT && c->invisibility == 0) {
        SendDogOut(site, c, p);
        break;
      }
  }
  EndSubaction(p, call, false);
}

void SatWaylay(OPPN* p, SubactionCall& call) {
  OPPN* victim = p->destOppn.get();
  CheckNotNull(p, victim, "destOppn in satWaylay");
  const int32_t t = NumberOperand(p, 0, "Illegal timeout in satWaylay");
  if (p->newSubaction) InitSeq(p, SeqEntryRef(SE_seqActWaylay));
  // The action test keeps a victim already held up from being interrupted again on each call.
  if (victim->htk > 0 && victim->action != kHeldUpAction &&
      InterruptTask(victim, 0, ListWaylaid))
    victim->direction = Direction(victim->xpos, victim->ypos, p->xpos, p->ypos, nullptr);
  // The hold-up ends when the time limit passes or the robber's sequence runs out. Setting sqf_gp0
  // signals the victim, which would otherwise go on waiting.
  if (LoopCounter - p->activitycount > t || !p->seq_ptr) {
    p->task = 0;
    victim->sqf_gp0 = 1;
    EndSubaction(p, call, true);
    return;
  }
  WalkAgainWhenOutOfReach(p, victim, call);
}

void SatWhirl(OPPN* p, SubactionCall& call) { call.again = WhirlStep(p) != 0; }

void KillAccounting(OPPN* attacker, OPPN* victim) {
  if (!attacker || !victim) return;
  const int32_t type = victim->oppntype;
  // Only kills by the player's team count here, and victims of team 0 do not.
  if (attacker->teamno == MyTeam && victim->teamno != MyTeam && victim->teamno != 0) {
    if (type >= 0 && type < kKillCountTypes) ++MissionCharKills[type];
    const int32_t level = Level();
    bool shown = false;
    bool done = false;
    // On level 5 a single counted kill ends the game, whatever the victim's type.
    if (level == 5) {
      MissionPopup(kTextLevel5Kill);
      EndOwnGame();
      shown = true;
    }
    if (level == 22 && type == kCharFixer && attacker->oppntype == kCharGangster &&
        (attacker->flags & kFlaggedGangster))
      ++Level22Kills;
    // Only a cousin of the team in TeamOrder[3] matters, and the level decides which text is
    // shown; on other levels its death ends nothing here.
    if (type == kCharCousin && victim->teamno == TeamOrder[3]) {
      if (level >= 10 && level <= 17) {
        MissionPopup(kTextCousinKilled);
        EndOwnGame();
        shown = done = true;
      } else if (level == 25 || level == 26) {
        MissionPopup(kTextCousinKilledLate);
        EndOwnGame();
        shown = done = true;
      }
    }
    // Skipped when a case above has already ended the game, so the end is posted once. The text
    // appears only if the victim was not already announced when it was hit.
    if (!done && !shown && (victim->flags2 & OF2_MISSION)) {
      if (victim->flags2 & kMissionMessage) MissionPopup(kTextHitWarning);
      EndOwnGame();
    }
  }
  // Reached for kills by any team. The spirit is optional: it needs free ground under the victim
  // and a spare slot in the pool, and it keeps a reference to the victim.
  if ((BlockFlags(victim->xpos >> 4, victim->ypos >> 4) & kMapFree) && !(victim->flags2 & kNoSpirit)) {
    if (OPPN* spirit = AllocOppnIfSpare()) {
      AddOppn(&ProtoOppn, spirit, victim->xpos, victim->ypos);
      spirit->main_prg.set(PRG_Spirit_prg);
      spirit->destOppn.set(victim);
      SetMov(spirit, SeqEntryRef(SE_movSpiritRise));
    }
  }
}
