// A person's life on a MiniWorld: knock-out and recovery by lives, death and its destructor, what
// a dead carrier hands over, a kill with its spirit, and the mission checks of a kill.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/character_life.h"
#include "behaviour/fighting.h"
#include "behaviour/kills.h"
#include "behaviour/person_internal.h"
#include "behaviour/subactions.h"
#include "city/game_state.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "tests/support/outbox.h"
#include "tests/behaviour/mini_world.h"
#include "behaviour/police.h"
#include "world/characters.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

// These tests take persons through knock-out, recovery, death and the accounting of a kill. Some
// call one step directly and check the counts; others let sub-steps run until the person wakes or
// its record is given up. The clean-up of a person is split into parts that are marked as done, so
// a knock-out, a death and a kill can follow one another without taking the same counts off twice.
// Level, team order and message positions are globals, so the tests set them and put back those
// that could affect others.
constexpr int32_t kMaxHtk = 60;
constexpr int32_t kCeiling = 4000;  // sub-steps any knock-out or death here takes at most

class LifeTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"============", "============", "============"});
    // One maximum for all types makes the hits after recovery predictable: 30 for half, 60 for a
    // Waster.
    for (CharType& row : CHARACTERS) row.maxHtk = kMaxHtk;
    KnockoutTime = 2;
    MyTeam = 1;
    LevelNo = 1;
  }
  void TearDown() override {
    // The level selects mission checks, so it must not stay set for tests that follow.
    LevelNo = 0;
    MiniWorld::TearDown();
  }
  // Sub-steps until `done` holds, at most kCeiling; whether it did.
  template <typename Done>
  bool RunUntil(Done done) {
    // The condition is tested before each step, so one that holds already costs no sub-step, and
    // once more after the last step.
    for (int32_t i = 0; i < kCeiling; ++i) {
      if (done()) return true;
      SubStep(1);
    }
    return done();
  }
  static int32_t CountPrograms(ProgramRow row) {
    int32_t n = 0;
    // The head and the closing record, which has no next, are both left out. A record with id 0
    // has been given up and is not counted even while it is still linked.
    for (OPPN* r = OppnList->next.get(); r && r->next; r = r->next.get())
      if (r->main_prg.tag == CNV_PRG_START + row && r->id != 0) ++n;
    return n;
  }
  // The link is passed as a member pointer so that one walk serves every chain. It stops at the
  // record whose link is empty without comparing it, so that closing record is never reported as
  // found.
  static bool OnList(OppnRef OPPN::*next, const OPPN* rec) {
    for (OPPN* r = (OppnList->*next).get(); r && (r->*next); r = (r->*next).get())
      if (r == rec) return true;
    return false;
  }
};

TEST_F(LifeTest, KnockOutByLivesLeft) {
  struct Case {
    const char* name;
    int32_t type;
    uint8_t lives;
    uint8_t livesAfter;
    int32_t htkAfter;  // 0: it dies
  };
  const Case cases[] = {
      {"99 lives are never lost", kCharWorker, 99, 99, kMaxHtk / 2},
      {"the last life is lost and it comes round", kCharWorker, 1, 0, kMaxHtk / 2},
      {"a Waster comes round at full hits", kCharWaster, 1, 0, kMaxHtk},
      {"no life left: it dies, and that is a crime", kCharWorker, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    OPPN* p = CreatePerson(c.type, 1, 5, 1);
    // The record itself stays in memory after death, so a change of its id is what shows that the
    // person is gone.
    const int32_t id = p->id;
    p->sqf_lives = c.lives;
    KnockOut(p, 1);
    EXPECT_EQ(p->htk, 0) << c.name;
    EXPECT_EQ(p->sqf_lives, c.livesAfter) << c.name;
    if (c.htkAfter > 0) {
      EXPECT_TRUE(p->flags & OF_KNOCKEDOUT) << c.name;
      EXPECT_FALSE(p->flags & OF_CANBEHIT) << c.name;
      // count holds the game time of waking, not a remaining time: the current time plus 2.
      EXPECT_EQ(p->count, GameTime + KnockoutTime) << c.name;
      ASSERT_TRUE(RunUntil([&] { return p->htk > 0; })) << c.name;
      EXPECT_GT(GameTime, KnockoutTime) << c.name;
      EXPECT_EQ(p->htk, c.htkAfter) << c.name;
      EXPECT_FALSE(p->flags & OF_KNOCKEDOUT) << c.name;
      // The flag is taken from the type's row, so a type that cannot be hit does not become
      // hittable by waking up.
      EXPECT_EQ(p->flags & OF_CANBEHIT, CHARACTERS[c.type].flags & OF_CANBEHIT) << c.name;
      EXPECT_EQ(PoliceResponse, 0) << c.name;
    } else {
      EXPECT_TRUE(p->flags2 & OF2_NOLIVES) << c.name;
      ASSERT_TRUE(RunUntil([&] { return p->id != id; })) << c.name;
      EXPECT_EQ(PoliceResponse, 8) << c.name << ": a crime off every plot";
      // The id goes first; the record is back among the free ones only after one more sub-step.
      SubStep(1);
      EXPECT_TRUE(IsFree(p)) << c.name;
    }
  }
}

TEST_F(LifeTest, ADeadCarrierHandsOverWhatItCarries) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t count;
    int32_t cash, stock, goods;  // what team 1 gains
  };
  // Kinds from 31 up stand for money, with the team number added. Another team's 101 is halved and
  // rounded down to 50. Cement is limited to twice the capacity, 2 * 10 = 20, so with 15 in stock
  // only 5 of the 30 are taken and the rest is lost.
  const Case cases[] = {
      {"its own team's money, whole", 31 + 1, 100, 100, 0, 0},
      {"another team's money, half", 31 + 2, 101, 50, 0, 0},
      {"cement, up to twice the capacity", 27, 30, 0, 5, 0},
      {"goods", 5, 3, 0, 0, 3},
      {"a kind beyond the table", 36, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    TeamData[1].capacity[0] = 10;
    TeamData[1].stock[0] = 15;
    OPPN* p = CreatePerson(kCharWorker, 1, 5, 1);
    p->objcarried = c.kind;
    p->numcarried = c.count;
    // A copy from just before the death, so the gains can be compared whatever the team started
    // with.
    const TeamRecord before = TeamData[1];
    StartDeath(p);
    EXPECT_EQ(TeamData[1].cash - before.cash, c.cash) << c.name;
    EXPECT_EQ(TeamData[1].stock[0] - before.stock[0], c.stock) << c.name;
    EXPECT_EQ(TeamData[1].productStock[5] - before.productStock[5], c.goods) << c.name;
    EXPECT_EQ(p->numcarried, 0) << c.name;
    EXPECT_EQ(p->objcarried, 0) << c.name;
  }
}

TEST_F(LifeTest, AGangsterBeatsAWorkerAndEveryCountComesBack) {
  OPPN* a = CreatePerson(kCharGangster, 1, 4, 1);
  a->htk = 100;
  a->force = 10;
  // Taken after the attacker is made and before the victim, so the count is reached again only
  // when both the victim's record and its spirit's are given back.
  const int32_t freeBefore = OppnFreeCount;
  const int8_t countBefore = TeamData[2].charCount[kCharWorker];
  OPPN* v = CreatePerson(kCharWorker, 2, 5, 1);
  const int32_t id = v->id;
  EXPECT_EQ(TeamData[2].charCount[kCharWorker], countBefore + 1);
  v->htk = 5;
  // With no life left, the blow of 10 against 5 hits kills instead of knocking out.
  v->sqf_lives = 0;
  v->flags |= OF_CANBEHIT;
  a->destOppn.set(v);
  CHARACTERS[kCharWorker].experiencePerKill = 7;
  a->experience = 0;
  HitDestOppn(a);
  EXPECT_EQ(a->experience, 7);
  EXPECT_EQ(MissionCharKills[kCharWorker], 1);
  EXPECT_EQ(v->subaction, satNone);  // ListDie starts on its next pass
  EXPECT_EQ(v->subactionLoop, ListDie);
  EXPECT_EQ(CountPrograms(PRG_Spirit_prg), 1);
  // Parts 1 and 2 ran with the death: the team no longer counts it.
  EXPECT_EQ(TeamData[2].charCount[kCharWorker], countBefore);
  EXPECT_FALSE(OnList(&OPPN::nextchar, v));

  ASSERT_TRUE(RunUntil([&] { return v->id != id; }));
  // The worker chain is left later than the character chain, only when the dying is over. The
  // victim was the team's only member, so the member list ends up empty.
  EXPECT_FALSE(OnList(&OPPN::nextworker, v));
  EXPECT_FALSE(TeamData[2].members);
  SubStep(1);
  EXPECT_TRUE(IsFree(v));
  // The spirit may outlast the victim and holds a record of its own, so the free count is not
  // compared before it has gone.
  ASSERT_TRUE(RunUntil([&] { return CountPrograms(PRG_Spirit_prg) == 0; }));
  SubStep(1);
  EXPECT_EQ(OppnFreeCount, freeBefore);
  EXPECT_EQ(TeamData[2].charCount[kCharWorker], countBefore);
  EXPECT_GT(PoliceResponse, 0);
}

TEST_F(LifeTest, KillingAGangsterSendsItsLivingAttackersHome) {
  // The same scene with two victim types: only a gangster's death sends the attacker home, while a
  // worker's leaves it its list and task and just clears the target.
  for (int32_t type : {kCharGangster, kCharWorker}) {
    ResetWorld();
    OPPN* v = CreatePerson(type, 2, 5, 1);
    OPPN* living = CreatePerson(kCharWorker, 1, 4, 1);
    OPPN* dead = CreatePerson(kCharWorker, 1, 6, 1);
    OPPN* waiting = CreatePerson(kCharWorker, 1, 7, 1);
    SendToAttack(living, v, 0);
    SendToAttack(dead, v, 0);
    // With no hits left it cannot be sent anywhere, but its link to the victim must still be
    // cleared.
    dead->htk = 0;
    InterruptTask(waiting, 2, ListAttackPerson);  // it was attacking v before
    waiting->savdestOppn.set(v);
    KillOppn(v);
    EXPECT_FALSE(dead->destOppn) << type;
    // The interrupted task was aimed at the victim, so it is dropped; otherwise the person would
    // go back to attacking a record that is no longer there.
    EXPECT_FALSE(waiting->sqf_interrupted) << type;
    if (type == kCharGangster) {
      EXPECT_EQ(living->subactionLoop, ListReturnHome);
      EXPECT_EQ(living->task, 0);
    } else {
      EXPECT_EQ(living->subactionLoop, ListAttackPerson);
      EXPECT_EQ(living->task, 2);
    }
    EXPECT_FALSE(living->destOppn) << type;
  }
}

TEST_F(LifeTest, ADestructorPartAlreadyDoneDoesNotRunAgain) {
  HOUSE* site = AddHouse(1, kHouseBrick, 2, 0, 6, 2);
  OPPN* p = CreatePerson(kCharWorker, 2, 3, 1);
  p->currSite.set(site);
  p->flags &= ~OF_NOINTRUDER;
  p->sqf_lives = 99;
  // The site was set directly, without the person walking in, so the counts it would have raised
  // are filled in by hand.
  site->nearby[2] = 1;
  site->intruders = 1;
  KnockOut(p, 1);  // part 1: off the site's counts
  EXPECT_EQ(site->nearby[2], 0);
  EXPECT_EQ(site->intruders, 0);
  // Any value but 0 would do: a second run of part 1 would turn the 5 into 4.
  site->nearby[2] = 5;
  StartDeath(p);  // part 1 is done already: only part 2
  EXPECT_EQ(site->nearby[2], 5);
  KillOppn(p);  // only part 4
  EXPECT_EQ(site->nearby[2], 5);
  EXPECT_EQ(site->deathCounts[kCharWorker], 1);
}

TEST_F(LifeTest, RecoveryPutsTheSiteCountsBack) {
  HOUSE* site = AddHouse(1, kHouseBrick, 2, 0, 6, 2);
  OPPN* p = CreatePerson(kCharWorker, 2, 3, 1);
  p->currSite.set(site);
  p->flags &= ~OF_NOINTRUDER;
  // Being inside, the person counts in presence and insideByType instead of nearby.
  p->sqf_inhouse = 1;
  site->presence[2] = 1;
  site->insideByType[kCharWorker] = 1;
  site->intruders = 1;
  p->sqf_lives = 99;
  KnockOut(p, 0);
  EXPECT_EQ(site->presence[2], 0);
  EXPECT_EQ(site->insideByType[kCharWorker], 0);
  Recover(p);
  EXPECT_EQ(site->presence[2], 1);
  EXPECT_EQ(site->insideByType[kCharWorker], 1);
  EXPECT_EQ(site->intruders, 1);
  EXPECT_EQ(p->htk, kMaxHtk / 2);
  // With the mark cleared, the next knock-out takes the person off the counts again; left set, it
  // would stay counted.
  EXPECT_FALSE(p->flags2 & OF2_DESTRPART1);
}

TEST_F(LifeTest, TheMissionChecksOfAKill) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t victimType;
    int32_t victimTeam;  // a TeamOrder slot
    uint32_t victimFlags2;
    int32_t text;  // the pop-up, 0 none
    bool ends;
  };
  // Slots count from 0, so slot 3 is the fourth team. The mission flag alone ends the game without
  // a word, and the extra bit adds message 999.
  const Case cases[] = {
      {"any kill on level 5", 5, kCharWorker, 2, 0, 493, true},
      {"a cousin of the fourth team on level 12", 12, kCharCousin, 3, 0, 506, true},
      {"the same kill on level 20", 20, kCharCousin, 3, 0, 0, false},
      {"a cousin on level 25", 25, kCharCousin, 3, 0, 993, true},
      {"a character the mission depends on", 3, kCharWorker, 2, OF2_MISSION, 0, true},
      {"one that also warns", 3, kCharWorker, 2, OF2_MISSION | 0x1000000, 999, true},
      {"an ordinary kill", 3, kCharWorker, 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    ResetWorld();
    ClearOutbox();
    // Emptied for each case so that a pop-up lands in entry 0 and the write position equals the
    // number of messages.
    MessageWrite = MessageOldest = MessageShow = 0;
    // With the plain order a slot and its team have the same number; it is set again after the
    // loop for later tests.
    for (int32_t t = 0; t < kTeamCount; ++t) TeamOrder[t] = t;
    LevelNo = c.level;
    OPPN* a = CreatePerson(kCharGangster, 1, 4, 1);
    OPPN* v = CreatePerson(c.victimType, TeamOrder[c.victimTeam], 5, 1);
    v->flags2 |= c.victimFlags2;
    KillAccounting(a, v);
    EXPECT_EQ(MissionCharKills[c.victimType], 1) << c.name;
    EXPECT_EQ(MessageWrite, c.text ? 1 : 0) << c.name;
    if (c.text) {
      EXPECT_EQ(MessageRing[0].textId, c.text) << c.name;
      EXPECT_EQ(MessageRing[0].team, MyTeam) << c.name;
    }
    using Ends = std::vector<std::pair<int32_t, int32_t>>;
    const Ends want = c.ends ? Ends{{MyTeam, 8}} : Ends{};
    EXPECT_EQ(testsupport::GamesEnded(), want) << c.name;
  }
  for (int32_t t = 0; t < kTeamCount; ++t) TeamOrder[t] = t;
}

TEST_F(LifeTest, TheCouncilsAndOwnKillsAreNotCountedAndABlockedBlockRaisesNoSpirit) {
  Map({"====", "=##=", "===="});
  OPPN* a = CreatePerson(kCharGangster, 1, 0, 0);
  OPPN* council = CreatePerson(kCharWorker, 0, 1, 0);
  OPPN* own = CreatePerson(kCharWorker, 1, 2, 0);
  // Stands on a blocked tile of the map, which keeps its spirit from rising.
  OPPN* walled = CreatePerson(kCharWorker, 2, 1, 1);
  OPPN* marked = CreatePerson(kCharWorker, 2, 3, 0);
  marked->flags2 |= 0x400000;
  for (OPPN* v : {council, own}) KillAccounting(a, v);
  // Neither kill counts for the mission, yet both raise a spirit. The next pair is the reverse:
  // both count, and the number of spirits stays at 2.
  EXPECT_EQ(MissionCharKills[kCharWorker], 0);
  EXPECT_EQ(CountPrograms(PRG_Spirit_prg), 2);
  for (OPPN* v : {walled, marked}) KillAccounting(a, v);
  EXPECT_EQ(MissionCharKills[kCharWorker], 2);
  EXPECT_EQ(CountPrograms(PRG_Spirit_prg), 2);
}

}  // namespace
}  // namespace behaviourtest
