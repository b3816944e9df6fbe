// The programs of objects that only run their channels and stay tied to what they belong to: a
// still icon, a flash over a fight, a carried object, a house's extra animation, a house fire and
// a prisoner's cage.
#include "world/houses.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

namespace {

constexpr int32_t kSubAttackPerson = 6;  // satAttackPerson
constexpr uint32_t kOppnHeld = 0x400;    // flags of a person held in a cage

void FollowParent(OPPN* rec, const OPPN* parent, int32_t dx, int32_t dy) {
  rec->xpos = parent->xpos + dx;
  rec->ypos = parent->ypos + dy;
}

// Runs the animation channel and ends the record once its stream has stopped.
void RunSeqToEnd(OPPN* rec) {
  RunSeq(rec);
  if (!rec->seq_ptr) KillOppn(rec);
}

// The attacker a flash belongs to has stopped that attack.
bool AttackOver(const OPPN* rec) {
  if (!rec->aggressor) return false;
  const OPPN* attacker = LiveRecord(rec->aggressor);
  return !attacker || attacker->subaction != kSubAttackPerson || attacker->sqf_gp0 == 0 ||
         attacker->destOppn != rec->destOppn;
}

}  // namespace

int32_t SimpleIcon_prg(OPPN* rec) {
  RunMov(rec);
  RunSeq(rec);
  return 0;
}

int32_t Shrapnel_prg(OPPN* rec) {
  if (const OPPN* parent = LiveRecord(rec->destOppn)) FollowParent(rec, parent, 0, 0);
  RunSeq(rec);
  if (!rec->seq_ptr || AttackOver(rec)) KillOppn(rec);
  return 0;
}

int32_t Object_prg(OPPN* rec) {
  const OPPN* carrier = LivePerson(rec->destOppn);
  if (!carrier || carrier->numcarried == 0) {
    KillOppn(rec);
    return 0;
  }
  RunMov(rec);
  FollowParent(rec, carrier, 0, 0);
  RunSeqToEnd(rec);
  if (carrier->sqf_inhouse) rec->gfx = 0;
  return 0;
}

int32_t AnimHseObj_prg(OPPN* rec) {
  const HOUSE* house = LiveHouse(rec->owner);
  if (!house || house->state >= kHouseDying ||
      (rec->task != 0 && (house->flags & rec->task) == 0)) {
    KillOppn(rec);
    return 0;
  }
  RunSeqToEnd(rec);
  return 0;
}

int32_t Flames_prg(OPPN* rec) {
  const HOUSE* house = LiveHouse(rec->destSite);
  if (!house || rec->count < house->conditionBand || house->state >= kHouseDying) {
    KillOppn(rec);
    return 0;
  }
  rec->sqf_gp0 = (house->flags & kHouseFlooded) ? 1 : 0;
  RunSeq(rec);
  return 0;
}

int32_t Cage_prg(OPPN* rec) {
  const OPPN* prisoner = LivePerson(rec->destOppn);
  if (!prisoner) {
    KillOppn(rec);
    return 0;
  }
  if (rec->mov_ptr) {
    RunMov(rec);
  } else {
    rec->zadjust = prisoner->zadjust;
    FollowParent(rec, prisoner, 1, 1);
  }
  if (!(prisoner->flags & kOppnHeld)) rec->sqf_gp0 = rec->sqf_gp0 ? 0 : 1;
  RunSeqToEnd(rec);
  return 0;
}
