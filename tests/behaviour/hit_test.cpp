// The blow of HIT on a MiniWorld: damage and the hit interval, the counter-blow, the flee
// decision and a beaten victim.
#include <gtest/gtest.h>

#include "behaviour/person_internal.h"
#include "tests/behaviour/mini_world.h"
#include "world/fighting.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace behaviourtest {
namespace {

constexpr int32_t kInterval = 10;
constexpr uint32_t kFleeFlags2 = OF2_ATTACKMOD1 | OF2_ATTACKMOD2 | OF2_NEVERFLEES;

class HitTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"==========", "==========", "=========="});
    for (CharType& row : CHARACTERS) {
      row.hitInterval = kInterval;
      row.maxHtk = 100;
    }
  }
  // A victim that can be hit and decides to flee by the strength test alone.
  OPPN* Victim(int32_t type, int32_t htk, int32_t force) {
    OPPN* v = AddPerson(type, 2, 5, 1);
    v->flags = (v->flags | OF_CANBEHIT) & ~(OF_NEVERFLEES | OF_NOKNOCKBACK);
    v->flags2 &= ~kFleeFlags2;
    v->htk = htk;
    v->force = force;
    v->sqf_lives = 1;
    return v;
  }
  OPPN* Attacker(OPPN* v, int32_t htk, int32_t force, int32_t bx = 4) {
    OPPN* a = AddPerson(kCharGangster, 1, bx, 1);
    a->htk = htk;
    a->force = force;
    a->tool = kToolHands;
    a->destOppn.set(v);
    return a;
  }
};

TEST_F(HitTest, BlowsAsATable) {
  struct Case {
    const char* name;
    int32_t attackerHtk, attackerForce;
    int32_t victimType, victimHtk, victimForce;
    int32_t sinceLastBlow;
    int32_t wantVictimHtk, wantAttackerHtk;
    bool recoil, flees;
  };
  const Case cases[] = {
      {"attacker at htk 1 does no damage", 1, 10, kCharWorker, 500, 3, kInterval, 500, 1, false, false},
      {"inside the interval", 50, 10, kCharWorker, 500, 3, kInterval - 1, 500, 50, false, false},
      {"past the interval, force 3 hits back for 0", 50, 10, kCharWorker, 500, 3, kInterval, 490, 50,
       true, false},
      {"force 10 hits back for 2", 50, 10, kCharWorker, 500, 10, kInterval, 490, 48, true, false},
      {"htk 2 hit back by 8 ends at 1", 2, 1, kCharWorker, 500, 8, kInterval, 499, 1, true, false},
      {"htk 5 against force 5 is beaten", 50, 5, kCharWorker, 5, 10, kInterval, 0, 50, false, false},
      {"a child flees", 50, 1, kCharChild1, 500, 1000, kInterval, 499, 1, true, true},
      {"force 0 counts as 1", 90, 1, kCharWorker, 10, 0, kInterval, 9, 90, true, true},
  };
  for (const Case& c : cases) {
    ResetWorld();
    OPPN* v = Victim(c.victimType, c.victimHtk, c.victimForce);
    OPPN* a = Attacker(v, c.attackerHtk, c.attackerForce);
    a->flags2 |= OF2_ATTACKHOUSE;
    LoopCounter = 1000;
    v->lastrecoiltime = LoopCounter - c.sinceLastBlow;
    HitDestOppn(a);
    EXPECT_EQ(v->htk, c.wantVictimHtk) << c.name;
    EXPECT_EQ(a->htk, c.wantAttackerHtk) << c.name;
    EXPECT_EQ(v->sqf_recoil != 0, c.recoil) << c.name;
    EXPECT_EQ(v->mov_ptr.tag != 0, c.recoil) << c.name;  // knocked back with the recoil
    EXPECT_EQ(v->task == 6, c.flees) << c.name;
    // A task started on the victim (fleeing, knocked out) clears its aggressor again.
    if (!c.flees && c.wantVictimHtk > 0) {
      EXPECT_EQ(v->aggressor.get(), a) << c.name;
    }
    EXPECT_EQ(a->flags2 & OF2_ATTACKHOUSE, 0u) << c.name;
    EXPECT_EQ(v->recoildirn, 2) << c.name;  // the attacker stands on its -x side
    if (c.wantVictimHtk > 0) {
      EXPECT_EQ(v->lastrecoiltime, LoopCounter) << c.name;
    } else {
      EXPECT_TRUE(v->flags & OF_KNOCKEDOUT) << c.name;
      EXPECT_EQ(a->task, 0) << c.name;
      EXPECT_EQ(TeamData[1].stats[0][4], 1) << c.name;
    }
  }
}

TEST_F(HitTest, OnlyTheFirstOfCloseBlowsDamagesAndEachRestartsTheInterval) {
  OPPN* v = Victim(kCharWorker, 500, 0);
  OPPN* a = Attacker(v, 50, 10);
  OPPN* b = Attacker(v, 50, 10, 6);
  LoopCounter = 100;
  HitDestOppn(a);
  EXPECT_EQ(v->htk, 490);
  for (int32_t i = 0; i < 5; ++i) {
    LoopCounter += kInterval - 1;
    HitDestOppn(i % 2 ? a : b);
  }
  EXPECT_EQ(v->htk, 490);
  LoopCounter += kInterval;
  HitDestOppn(b);
  EXPECT_EQ(v->htk, 480);
}

// Words out of all reason in the records (a damaged save) give a blow that pins at the limits
// instead of wrapping: the oldest recoil time lets the blow land, the greatest force beats.
TEST_F(HitTest, ExtremeRecordsStillGiveAnOrdinaryBlow) {
  OPPN* v = Victim(kCharWorker, INT32_MIN + 5, INT32_MIN);
  OPPN* a = Attacker(v, 50, INT32_MAX);
  v->lastrecoiltime = INT32_MIN;
  LoopCounter = INT32_MAX;
  HitDestOppn(a);
  EXPECT_EQ(v->htk, 0) << "beaten";
  EXPECT_GE(a->htk, 1);
}

TEST_F(HitTest, TheGroupStrengthDecidesWhetherTheVictimFlees) {
  struct Case {
    const char* name;
    bool group;        // two strong members stand with the victim
    int32_t attackers;
    bool flees;
  };
  for (const Case& c : {Case{"a strong group stands", true, 1, false},
                        Case{"a lone victim against three flees", false, 3, true}}) {
    ResetWorld();
    OPPN* v = Victim(kCharWorker, 20, 10);
    if (c.group) {
      OPPN* m1 = AddPerson(kCharWorker, 2, 7, 2);
      OPPN* m2 = AddPerson(kCharWorker, 2, 8, 2);
      m1->htk = m2->htk = 100;
      for (OPPN* r : {v, m1, m2}) r->leader.set(v);
      v->worker.set(m1);
      m1->worker.set(m2);
    }
    OPPN* a = Attacker(v, 100, 10);
    for (int32_t i = 1; i < c.attackers; ++i) Attacker(v, 100, 10, 4 - i);
    LoopCounter = 1000;
    HitDestOppn(a);
    EXPECT_EQ(v->task == 6, c.flees) << c.name;
    if (c.flees) {
      EXPECT_TRUE(v->flags & OF_FASTSPEED) << c.name;
      EXPECT_GE(v->taskcount, 60) << c.name;
      EXPECT_LT(v->taskcount, 120) << c.name;
    }
  }
}

TEST_F(HitTest, NoBlowLandsOnWhatCannotBeHitOrIsDown) {
  OPPN* v = Victim(kCharWorker, 50, 0);
  OPPN* a = Attacker(v, 50, 10);
  LoopCounter = 1000;
  for (auto setup : {+[](OPPN* r) { r->flags &= ~OF_CANBEHIT; }, +[](OPPN* r) { r->action = 12; }}) {
    v->flags |= OF_CANBEHIT;
    v->action = 0;
    setup(v);
    HitDestOppn(a);
    EXPECT_EQ(v->htk, 50);
    EXPECT_FALSE(v->aggressor);
  }
  a->destOppn.set(nullptr);
  HitDestOppn(a);  // no target: nothing at all
}

TEST_F(HitTest, AttackWeightsStayBalanced) {
  OPPN* target = AddPerson(kCharWorker, 2, 5, 1);
  OPPN* other = AddPerson(kCharWorker, 2, 6, 1);
  OPPN* p = AddPerson(kCharGangster, 1, 4, 1);
  CHARACTERS[kCharGangster].attackWeight = 3;
  SetDestOppn(p, target);
  EXPECT_EQ(target->numaggressors, 3);
  StartTask(p, 0, ListIdle);  // clears first
  EXPECT_EQ(target->numaggressors, 0);
  SetDestOppn(p, target);
  SetDestOppn(p, other);  // the old weight is not taken off
  EXPECT_EQ(target->numaggressors, 3);
  EXPECT_EQ(other->numaggressors, 3);
  ClearDestOppn(p);
  EXPECT_EQ(other->numaggressors, 0);
}

}  // namespace
}  // namespace behaviourtest
