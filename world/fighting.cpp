// The blow of the script command HIT and the attack weights.
#include "world/fighting.h"

#include "platform/balance.h"
#include "platform/saturate.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/facing.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

FightHooks FightCalls = {};

namespace {

constexpr int32_t kFleeTask = 6;
constexpr int32_t kFleeBaseCount = 60;
constexpr int32_t kAggressionColumn = 4;  // stats column of the acts of aggression
constexpr int32_t kDyingAction = 12;
constexpr uint32_t kGuard = kOppnSlots;   // bounds every walk of a link chain

const CharType* TypeRow(const OPPN* rec) {
  return rec->oppntype >= 0 && rec->oppntype < kCharTypeCount ? &CHARACTERS[rec->oppntype]
                                                              : nullptr;
}

// Step 9: 1 plus the force of everybody aiming at the victim, house attackers left out.
int32_t AttackStrength(const OPPN* victim) {
  // When nobody is counted the 1 remains, which gives Flees a divisor.
  int32_t strength = 1;
  uint32_t guard = 0;
  // The test of c->nextchar ends the walk before the tail sentinel, which has no successor and is
  // no person.
  for (const OPPN* c = OppnList->nextchar.get(); c && c->nextchar && guard < kGuard;
       c = c->nextchar.get(), ++guard)
    if (c->destOppn.get() == victim && !(c->flags2 & OF2_ATTACKHOUSE)) strength += c->force;
  return strength;
}

// Step 10: the summed htk of the victim's group chain, or its own.
int32_t Defence(const OPPN* victim) {
  const OPPN* m = victim->leader.get();
  if (!m) return victim->htk;
  int32_t sum = 0;
  for (uint32_t guard = 0; m && guard < kGuard; m = m->worker.get(), ++guard) sum += m->htk;
  return sum;
}

// Step 11: whether the victim turns and flees.
bool Flees(const OPPN* a, const OPPN* v) {
  // Integer ratios are compared. Defence 100 against strength 10 gives 10, doubled below to 20; an
  // attacker with 90 htk against force 4 gives 22, so the victim flees. OF2_ATTACKMOD2 makes it 40
  // and the victim stays; OF2_ATTACKMOD1 skips the comparison, leaving the decision to the type
  // and the rules after it.
  int32_t group = Defence(v) / AttackStrength(v);
  // A victim of force 0 counts as force 1.
  int32_t attacker = a->htk / (v->force != 0 ? v->force : 1);
  bool flee = false;
  if (v->flags2 & OF2_ATTACKMOD2) group *= 2;
  if (!(v->flags2 & OF2_ATTACKMOD1)) {
    group *= 2;
    flee = group < attacker;
  }
  switch (v->oppntype) {
    case kCharChild1:
    case kCharChild2:
    case kCharChild3:
    case kCharDelivery:
    case kCharTenantM2:
    case kCharTenantF2:
      flee = true;
      break;
    case kCharPolice:
    case kCharDog:
    case kCharWaster:
      flee = false;
      break;
    case kCharWorker:
      if (v->teamno == 0) flee = false;
      break;
    default:
      break;
  }
  // Overrules the type's answer above: a victim that is not aiming back at the dog flees, unless
  // the flag tested next forbids it.
  if (a->oppntype == kCharDog && v->destOppn.get() != a) flee = true;
  if (v->flags2 & OF2_NEVERFLEES) flee = false;
  return flee;
}

void Flee(OPPN* v) {
  if (!FightCalls.fleeList) return;
  StartTask(v, kFleeTask, FightCalls.fleeList);
  SetFastSpeed(v);
  v->taskcount = kFleeBaseCount + static_cast<int32_t>(SyncRandom(kFleeBaseCount));
  if (v->tool == kToolAutoTool && v->teamno >= 0 && v->teamno < kTeamCount &&
      TEAMS[v->teamno].Computer) {
    v->tool = kToolFixerTool;
    v->aivar = 0;
  }
}

// Step 15.
void Beaten(OPPN* a, OPPN* v) {
  // The subtraction may have gone below 0; exactly 0 is what makes HitDestOppn ignore later blows.
  v->htk = 0;
  if (a->oppntype == kCharGangster && v->teamno != 0 && FightCalls.addExperience)
    FightCalls.addExperience(a, v);
  if (v->numcarried != 0 && FightCalls.disassociate) FightCalls.disassociate(v, a->teamno);
  // Lives are read and the kill is counted before knockOut, which may end the victim's record.
  if (v->sqf_lives == 0 && FightCalls.killAccounting) FightCalls.killAccounting(a, v);
  if (FightCalls.knockOut) FightCalls.knockOut(v, 1);
  if (a->teamno >= 0 && a->teamno < kTeamRecords) ++TeamData[a->teamno].stats[0][kAggressionColumn];
  a->task = 0;
}

}  // namespace

void HitDestOppn(OPPN* a) {
  OPPN* v = a->destOppn.get();
  if (!v) return;
  a->flags2 &= ~OF2_ATTACKHOUSE;
  // Measured from the victim towards the attacker, so an attacker at larger x gives 0; it is
  // stored even when the victim cannot be hit.
  v->recoildirn = static_cast<uint8_t>(Direction(v->xpos, v->ypos, a->xpos, a->ypos, nullptr));
  if (!(v->flags & OF_CANBEHIT)) return;
  if (v->teamno == MyTeam && FightCalls.setMapMarker)
    FightCalls.setMapMarker(v->xpos >> 4, v->ypos >> 4, 0);
  if (v->action == kDyingAction || v->htk == 0) return;
  v->aggressor.set(a);
  const CharType* type = TypeRow(v);
  const int32_t interval = type ? type->hitInterval : 0;
  // An attacker worn down to 1 htk still strikes but does no damage. The difference is taken in 64
  // bits so that it cannot wrap.
  const bool damaging = a->htk > 1 && int64_t{LoopCounter} - v->lastrecoiltime >= interval;
  if (damaging) v->htk = SaturatingSub(v->htk, a->force);
  v->sqf_update = 1;
  if (v->htk <= 0) {
    Beaten(a, v);
    return;
  }
  // Fleeing does not end the blow: the recoil, the knock-back and the counter-blow below still
  // follow. This flag sits in flags, apart from the one in flags2 that Flees tests.
  if (Flees(a, v) && !(v->flags & OF_NEVERFLEES)) Flee(v);
  if (damaging) {
    if (!v->sqf_noint) SetAction(v, actRecoil);
    if (!(v->flags & OF_NOKNOCKBACK)) SetMov(v, KnockBackSeqOf(a->tool));
  }
  // The counter-blow is paid for harmless blows too. The division truncates: force 10 costs 2 htk,
  // force 3 costs nothing.
  a->htk = SaturatingSub(a->htk, v->force / 4);
  a->sqf_update = 1;
  if (a->htk <= 0) a->htk = 1;
  // Each blow that gets this far restarts the interval, whether it did damage or not.
  v->lastrecoiltime = LoopCounter;
}

int32_t AttackWeightOf(const OPPN* rec) {
  const CharType* type = TypeRow(rec);
  return type ? type->attackWeight : 0;
}

// The weight comes from the type at this moment, so the type's weight must still be the same when
// ClearDestOppn takes it off. A null target adds nothing and empties the link.
void SetDestOppn(OPPN* rec, OPPN* target) {
  if (target) target->numaggressors += AttackWeightOf(rec);
  rec->destOppn.set(target);
}

void ClearDestOppn(OPPN* rec) {
  // The weight comes off first because the target is reached through the link that is emptied
  // next.
  if (OPPN* target = rec->destOppn.get()) target->numaggressors -= AttackWeightOf(rec);
  rec->destOppn.set(nullptr);
}
