// The person program on a MiniWorld: the task layer, the aggressor response, site tracking and
// a lock-step run.
#include <gtest/gtest.h>

#include <algorithm>

#include "behaviour/person_internal.h"
#include "behaviour/subactions.h"
#include "app/headless_runner.h"
#include "world/step_counters.h"
#include "tests/behaviour/mini_world.h"
#include "platform/balance_file.h"
#include "behaviour/person_program.h"
#include "world/programs.h"

namespace behaviourtest {
namespace {

// Drives persons through their program on a small map: each test writes fields such as flags, site
// or position directly, advances the world with SubStep and reads back the task, list and target
// the person ended up with. The two aggressor tests call Intelligence_prg for a single person
// instead, so nobody else acts in between. Tests that change the tables or settings shared by all
// tests put them back by hand at their end, which works because the checks are EXPECTs and a
// failed one does not leave the test early.
constexpr uint32_t kAttackOrdered = 0x40000;  // flags2

// A map of ten blocks by five. The houses the tests add lie within y 1 to 3, so a person placed at
// y 0 starts outside them.
class PersonTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"==========", "=..x..===", "=.....===", "=.....===", "=========="});
  }
};

// The attacker keeps task 10 while its count runs, then drops both the task and its target on one
// particular call.
TEST_F(PersonTest, TerritoryAttackerGivesUpOutsideItsTerritory) {
  struct Case {
    uint32_t flags2;
    int32_t lastCall;
  };
  // Without the flag the 21st call gives up: after 20 sub-steps taskcount is 20 and the task still
  // 10, and one more makes it 0. The ordered attack lasts until the 51st call.
  for (const Case& c : {Case{0, 21}, Case{kAttackOrdered, 51}}) {
    ResetWorld();
    OPPN* target = AddPerson(kCharGangster, 2, 8, 0);
    OPPN* p = AddPerson(kCharGangster, 1, 7, 0, ListTerritoryAttack, 10);
    p->flags2 |= c.flags2;
    p->destOppn.set(target);
    SubStep(c.lastCall - 1);
    EXPECT_EQ(p->task, 10) << c.lastCall;
    EXPECT_EQ(p->taskcount, c.lastCall - 1);
    SubStep(1);
    EXPECT_EQ(p->task, 0) << c.lastCall;
    EXPECT_FALSE(p->destOppn);
  }
}

// The count grows only while the attacker is off its own territory. Once every block belongs to
// team 1 it is held at 0: the 15 and 40 sub-steps add up to 55, past both give-up limits, yet the
// task stays 10.
TEST_F(PersonTest, TerritoryAttackerCountsFromZeroInsideItsTerritory) {
  OPPN* target = AddPerson(kCharGangster, 2, 8, 0);
  OPPN* p = AddPerson(kCharGangster, 1, 7, 0, ListTerritoryAttack, 10);
  p->destOppn.set(target);
  SubStep(15);
  EXPECT_EQ(p->taskcount, 15);
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x) Territory(x, y, 1);
  SubStep(40);
  EXPECT_EQ(p->taskcount, 0);
  EXPECT_EQ(p->task, 10);
}

// The group is chained through worker, p to m1 to m2, with p as the leader of all three. The
// victim p takes task 3 against the aggressor, and m1 takes task 4 with p as its targetOppn. m2
// carries the same flags but stays idle, and p's aggressor is cleared so that the attack is
// answered once.
TEST_F(PersonTest, OnlyTheFirstGroupMemberAnswersAnAggressor) {
  OPPN* a = AddPerson(kCharGangster, 2, 8, 0);
  OPPN* p = AddPerson(kCharWorker, 1, 7, 0);
  OPPN* m1 = AddPerson(kCharWorker, 1, 6, 0);
  OPPN* m2 = AddPerson(kCharWorker, 1, 5, 0);
  for (OPPN* r : {p, m1, m2}) {
    r->flags |= OF_ANSWERS | OF_HELPS;
    r->leader.set(p);
  }
  p->worker.set(m1);
  m1->worker.set(m2);
  p->aggressor.set(a);
  Intelligence_prg(p);
  EXPECT_EQ(p->task, 3);
  EXPECT_EQ(p->destOppn.get(), a);
  EXPECT_EQ(m1->task, 4);
  EXPECT_EQ(m1->destOppn.get(), a);
  EXPECT_EQ(m1->targetOppn.get(), p);
  EXPECT_FALSE(m2->destOppn);
  EXPECT_EQ(m2->task, 0);
  EXPECT_FALSE(p->aggressor);
}

// No leader or worker link is set here, so help comes from persons of the team who share p's site,
// and just one of them answers.
TEST_F(PersonTest, ComputerSiteMatesAnswerOnlyWithoutAGroup) {
  HOUSE* site = AddHouse(1, kHouseBrick, 1, 1, 5, 3);
  int32_t computer = TEAMS[1].Computer;
  TEAMS[1].Computer = 1;
  OPPN* a = AddPerson(kCharGangster, 2, 8, 0);
  OPPN* p = AddPerson(kCharWorker, 1, 2, 2);
  OPPN* far = AddPerson(kCharGangster, 1, 8, 4);
  OPPN* mate1 = AddPerson(kCharGangster, 1, 3, 2);
  OPPN* mate2 = AddPerson(kCharGangster, 1, 4, 2);
  for (OPPN* r : {p, far, mate1, mate2}) {
    r->flags |= OF_ANSWERS | OF_HELPS;
    r->currSite.set(site);
  }
  // The loop above gave everyone the site; far has to lose it again to stand for a team member who
  // is elsewhere.
  far->currSite.set(nullptr);
  p->aggressor.set(a);
  Intelligence_prg(p);
  TEAMS[1].Computer = computer;
  // The team list is headed by the last one linked.
  EXPECT_EQ(mate2->task, 4);
  EXPECT_EQ(mate1->task, 0);
  EXPECT_EQ(far->task, 0);
}

// Moves one person on and off a site by writing its position, and checks that each entry is undone
// by the matching exit.
TEST_F(PersonTest, SiteTrackingCountsIntrudersOnAndOff) {
  HOUSE* site = AddHouse(2, kHouseBrick, 1, 1, 5, 3);
  OPPN* dog = AddPerson(kCharDog, 2, 4, 2);
  dog->currSite.set(site);
  site->flags2 |= 0x10;  // the house has its dog
  OPPN* p = AddPerson(kCharWorker, 1, 7, 0);
  p->flags |= OF_CANBEHIT;
  // Both bits have to be clear: an untracked person gets no currSite at all, and the other bit
  // concerns being counted as an intruder.
  p->flags &= ~(OF_UNTRACKED | OF_NOINTRUDER);
  SubStep(1);
  EXPECT_FALSE(p->currSite);
  // A block is 16 units wide, so 2 * 16 + 8 = 40 is the centre of block 2, inside the house's
  // blocks 1 to 5.
  p->xpos = 2 * 16 + 8;
  p->ypos = 2 * 16 + 8;
  SubStep(1);
  EXPECT_EQ(p->currSite.get(), site);
  EXPECT_EQ(site->intruders, 1);
  // nearby is indexed by the visitor's team, here 1, not by the owner's.
  EXPECT_EQ(site->nearby[1], 1);
  // The dog is on the site but the house has no kennel product yet, so the intruder is not chased.
  EXPECT_FALSE(dog->destOppn);
  // x becomes 8, the centre of block 0, just left of the house; y stays on row 2.
  p->xpos = 0 * 16 + 8;
  SubStep(1);
  EXPECT_FALSE(p->currSite);
  EXPECT_EQ(site->intruders, 0);
  EXPECT_EQ(site->nearby[1], 0);

  // A kennel with its dog sends it after a visible intruder that can be hit.
  site->products[kProductDogKennel] = 0x1F;
  p->xpos = 2 * 16 + 8;
  SubStep(1);
  EXPECT_EQ(dog->destOppn.get(), p);
  // An own site counts the grounds but no intruder.
  p->xpos = 0 * 16 + 8;
  SubStep(1);
  // The owner changes while the person is outside, so the next entry is judged against the new
  // owner from the start.
  site->owner = 1;
  p->xpos = 2 * 16 + 8;
  SubStep(1);
  EXPECT_EQ(site->intruders, 0);
  EXPECT_EQ(site->nearby[1], 1);
}

// The person stands within the house's blocks throughout. First the dying state alone keeps
// currSite empty, then the house is complete and the untracked flag alone does.
TEST_F(PersonTest, SiteTrackingIgnoresDyingHousesAndUntrackedPersons) {
  HOUSE* site = AddHouse(2, kHouseBrick, 1, 1, 5, 3);
  site->state = kHouseDying;
  OPPN* p = AddPerson(kCharWorker, 1, 2, 2);
  p->flags &= ~OF_UNTRACKED;
  SubStep(2);
  EXPECT_FALSE(p->currSite);
  EXPECT_EQ(site->intruders, 0);
  site->state = kHouseComplete;
  p->flags |= OF_UNTRACKED;
  SubStep(2);
  EXPECT_FALSE(p->currSite);
}

TEST_F(PersonTest, IdleListsEndInSatNoneAndWaitForTheirTrigger) {
  OPPN* idle = AddPerson(kCharWorker, 1, 7, 0, ListIdle);
  OPPN* waiter = AddPerson(kCharWorker, 1, 8, 0, ListGoAndWait);
  waiter->DestnX = waiter->xpos;
  waiter->DestnY = waiter->ypos;
  SubStep(3);
  EXPECT_EQ(idle->subaction, satNone);
  EXPECT_FALSE(idle->subactionList);
  // A walk to where it stands is over at once; then it waits for its trigger.
  EXPECT_EQ(waiter->subaction, satWaitTrigger);
}

// The rival one block away is attacked with task 10, the one four blocks away is left alone, and
// an officer on the watcher's own block holds back even the attack on the close rival.
TEST_F(PersonTest, IdleGangsterWatchesItsTerritoryUnlessPoliceAreNear) {
  struct Case {
    const char* name;
    bool police;
    int32_t rivalX;  // block x of the rival, the watcher standing at 7
    // Used as a yes or no: 1 when the watcher is expected to take the rival as its target, 0 when
    // it should stay at task 0.
    int calls;
  };
  const Case cases[] = {
      {"rival close", false, 8, 1}, {"rival far", false, 3, 0}, {"police near", true, 8, 0}};
  for (const Case& c : cases) {
    ResetWorld();
    for (int32_t x = 0; x < 10; ++x) Territory(x, 0, 1);
    OPPN* rival = AddPerson(kCharWorker, 2, c.rivalX, 0);
    rival->flags = (rival->flags & ~0x20000005u) | 0x5;
    if (c.police) AddPerson(kCharPolice, 0, 7, 0);
    OPPN* p = AddPerson(kCharGangster, 1, 7, 0);
    SubStep(3);
    EXPECT_EQ(p->destOppn.get() == rival, c.calls == 1) << c.name;
    EXPECT_EQ(p->task, c.calls == 1 ? 10 : 0) << c.name;
  }
}

// Relies on site tracking: the rival must first be counted on the house's ground before the idle
// guard can pick it as the target of task 5.
TEST_F(PersonTest, IdleGuardAttacksTheLastIntruderOnItsSite) {
  HOUSE* site = AddHouse(1, kHouseBrick, 1, 1, 5, 3);
  OPPN* guard = AddPerson(kCharGangster, 1, 2, 2);
  guard->flags |= OF_HELPS;
  OPPN* intruder = AddPerson(kCharWorker, 2, 3, 2);
  intruder->flags |= OF_CANBEHIT;
  intruder->flags &= ~(OF_NOINTRUDER | OF_UNTRACKED);
  SubStep(2);
  EXPECT_EQ(site->intruders, 1);
  EXPECT_EQ(guard->task, 5);
  EXPECT_EQ(guard->destOppn.get(), intruder);
}

TEST_F(PersonTest, IdleTenantsGoHomeOnTheirTrigger) {
  OPPN* p = AddPerson(kCharCousin, 0, 7, 0);
  SubStep(3);
  EXPECT_EQ(p->subaction, satNone);
  // The trigger is used up when it is acted on: the next sub-step starts ListGoHome and sets it
  // back to 0.
  p->sqf_trigger = 1;
  SubStep(1);
  EXPECT_EQ(p->subactionLoop, ListGoHome);
  EXPECT_EQ(p->sqf_trigger, 0);
}

TEST_F(PersonTest, PoliceOnTheLookOutArrestTheUndesirableNearby) {
  OPPN* hood = AddPerson(kCharHoods, 2, 8, 2);
  hood->htk = 50;
  OPPN* police = AddPerson(kCharPolice, 0, 7, 2, ListPatrol, 7);
  // With an officer's speed of v the hood gets v + 3, and the arrest raises the officer to v + 4,
  // one faster than the person it chases.
  hood->movespeed = police->movespeed + 3;
  SubStep(8);  // the look-out runs on one sub-step in eight
  EXPECT_EQ(police->task, 8);
  EXPECT_EQ(police->subactionLoop, ListArrest);
  EXPECT_EQ(police->destOppn.get(), hood);
  EXPECT_EQ(police->stopRange, 40);
  EXPECT_EQ(police->movespeed, hood->movespeed + 1);
}

// Energy falls by 30 for each game-time unit spent in the rival's house, 100 to 70 to 40. At 70
// the person is above its threshold of 50 and merely heads home; at 40 it is below and retreats to
// its team's headquarters.
TEST_F(PersonTest, ARivalsHouseWearsAPersonDownToItsRetreat) {
  const int32_t loss = NMEBuildingEnergyLoss;
  // The whole row is copied, since two of its fields change below and the table outlives this
  // test.
  const CharType worker = CHARACTERS[kCharWorker];
  NMEBuildingEnergyLoss = 30;
  CHARACTERS[kCharWorker].maxHtk = 100;
  CHARACTERS[kCharWorker].retreatThreshold = 50;
  HOUSE* hq = AddHouse(1, kHouseHomebase1, 6, 1, 6, 1);
  // The retreat takes its destination from here; destSite is compared with this house below.
  TeamData[1].hq.set(hq);
  HOUSE* rival = AddHouse(2, kHouseBrick, 1, 1, 3, 3);
  rival->exitMark = 1 << 30;  // the door lets nobody out
  OPPN* p = AddPerson(kCharWorker, 1, 2, 2);
  p->flags |= OF_HELPS;
  p->sqf_inhouse = 1;
  p->currSite.set(rival);
  SubStep(20);  // one game-time unit
  EXPECT_EQ(p->htk, 70);
  EXPECT_EQ(p->subactionLoop, ListGoHome);  // idle in a rival's house: home
  SubStep(20);
  EXPECT_EQ(p->htk, 40);
  EXPECT_EQ(p->subactionLoop, ListGoIn);
  EXPECT_EQ(p->destSite.get(), hq);
  NMEBuildingEnergyLoss = loss;
  CHARACTERS[kCharWorker] = worker;
}

// invisibility holds the game time at which it began, and 0 means not invisible, which is why the
// clock is set to 10 before it is stamped.
TEST_F(PersonTest, InvisibilityEndsAfterItsTimeOrWhenRunningFast) {
  OPPN* p = AddPerson(kCharWorker, 2, 7, 0);
  GameTime = 10;
  p->invisibility = 10;
  SubStep(1);
  EXPECT_EQ(p->gfx, 0u);  // another team's: not drawn here
  EXPECT_EQ(p->invisibility, 10);
  // 301 units after the stamp of 10, late enough for it to run out.
  GameTime = 311;
  SubStep(1);
  EXPECT_EQ(p->invisibility, 0);
  // A fresh stamp rules out expiry by time, so it is the fast speed that ends it here.
  p->invisibility = GameTime;
  p->flags |= OF_FASTSPEED;
  SubStep(1);
  EXPECT_EQ(p->invisibility, 0);
  EXPECT_EQ(p->teamremap, 2);
}

// Runs the same crowd twice from a reset world and compares the hashes, so state that leaks from
// one run into the next, or any other source of chance, shows up as a difference.
TEST_F(PersonTest, TwoRunsOfFiftyPersonsHashAlike) {
  std::vector<StateSnapshot> snapshots;
  auto run = [&] {
    ResetWorld();
    AddBlock(1, 1, 5, 3);
    AddHouse(1, kHouseBrick, 1, 1, 3, 3);
    AddHouse(2, kHouseBrick, 4, 1, 5, 3);
    const ActRef lists[] = {ListIdle, ListLoiter, ListStroll, ListGoHome, ListPatrol};
    for (int i = 0; i < 50; ++i) {
      // The remainders spread 50 persons over six types, teams 1 to 4 and five lists. Only 45
      // distinct places result, so the last five share blocks with the first five. Those on
      // ListPatrol start with task 7, as the officer in the arrest test does.
      OPPN* p = AddPerson(i % 6, 1 + i % 4, i % 9, i % 5, lists[i % 5], i % 5 == 4 ? 7 : 0);
      p->flags |= OF_HELPS | OF_ANSWERS;
    }
    std::vector<uint64_t> hashes;
    // 2000 sub-steps in groups of 20 give 100 hashes. The first index k that differs places the
    // split within the 20 sub-steps that end at 20 * (k + 1).
    for (int step = 0; step < 2000; step += 20) {
      if (step == 0) snapshots.push_back(TakeStateSnapshot());
      SubStep(20);
      hashes.push_back(WorldHash());
    }
    return hashes;
  };
  std::vector<uint64_t> first = run();
  std::vector<uint64_t> second = run();
  // Compares the two starting states before the hashes, which tells a set-up that differs from
  // runs that drift apart later.
  EXPECT_EQ(DiffSnapshots(snapshots[0], snapshots[1]), "");
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace behaviourtest
