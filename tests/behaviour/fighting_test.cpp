// Attacks on a MiniWorld: persons closing in and striking, houses worn down and defended, the
// wreck mark, fences and the hold-up.
#include <gtest/gtest.h>

#include "behaviour/fighting.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/subactions.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "tests/behaviour/mini_world.h"
#include "tests/support/game_folder.h"
#include "world/step_counters.h"

namespace behaviourtest {
namespace {

// These tests run the attack handlers, either by one direct call on records set up by hand or by
// letting SubStep carry a person through its whole action list. A handler gets the person and a
// SubactionCall; the results are read back from the person's fields, from the house, and from
// call.again. Handlers that jump in a list read the word at p->subactionList, so those tests lay
// out a list area and set that position first. The loops over tables that change the world call
// ResetWorld for each case, except where one case is meant to follow another on the same house.
class FightingTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"============", "=.........==", "=.........==", "=.........==", "=.........==",
         "============"});
    MyTeam = 1;
  }
  // A Worker of team 1 striking `house` at the call of satAttackHouse.
  OPPN* Striker(HOUSE* house, int32_t force) {
    OPPN* p = AddPerson(kCharWorker, 1, 10, 2);
    p->force = force;
    p->destSite.set(house);
    p->subaction = satAttackHouse;
    return p;
  }
  static void Strike(OPPN* p) {
    SubactionCall call;
    // A blow leaves the tool's attack interval in subcount, so it is zeroed here to make the next
    // call strike at once instead of waiting.
    p->subcount = 0;
    SatAttackHouse(p, call);
  }
};

TEST_F(FightingTest, BlowsWearAHouseDownToThreeThousandAndACurtainTakesItsShare) {
  struct Case {
    const char* name;
    int32_t strength;
    int32_t curtainPC;  // -1 no curtain
    std::vector<int32_t> after;
  };
  // Force 10 takes 100 off a house, or 50 behind a curtain of 50 percent. From 3050 a full blow
  // would give 2950, so the strength is held at 3000 and the second blow changes nothing.
  const Case cases[] = {
      {"settles at exactly 3000", 3050, -1, {3000, 3000}},
      {"a curtain takes half", 10000, 50, {9950, 9900}},
      {"no curtain, full blows", 10000, -1, {9900, 9800}},
  };
  for (const Case& c : cases) {
    ResetWorld();
    HOUSE* house = AddHouse(2, kHouseBrick, 2, 1, 6, 4);
    house->strength = c.strength;
    if (c.curtainPC >= 0) {
      house->products[kProductCurtain] = 1;
      CurtainProtectionPC = c.curtainPC;
    }
    OPPN* p = Striker(house, 10);
    for (int32_t want : c.after) {
      Strike(p);
      EXPECT_EQ(house->strength, want) << c.name;
    }
    EXPECT_EQ(p->subcount, TOOLS[static_cast<size_t>(ToolRowOf(p))].attackInterval) << c.name;
    EXPECT_EQ(p->direction, 2) << c.name;  // level with the house's reference row
  }
}

TEST_F(FightingTest, AComputerTeamsHouseCallsItsNearestFreeMemberOncePerInterval) {
  TEAMS[2].Computer = 1;
  // With an interval of 10 the clock runs from the stamp at 5: at 14 only 9 have passed and nobody
  // is called, at 15 the 10 are full and the stamp moves to 15.
  HOUSES[kHouseBrick].defenceInterval = 10;
  CurrAIProfile = nullptr;  // the full interval
  HOUSE* house = AddHouse(2, kHouseBrick, 2, 1, 6, 4);
  OPPN* p = Striker(house, 10);
  OPPN* fixer = AddPerson(kCharFixer, 2, 9, 2);  // nearest, but only taken when nobody else is
  OPPN* worker = AddPerson(kCharWorker, 2, 2, 2);
  // Stands one tile from the striker but already has a task 5 of its own, so the call must pass it
  // over for the worker much farther away.
  OPPN* busy = AddPerson(kCharWorker, 2, 10, 3, ListIdle, 5);
  // All three carry the flag, so only type and being busy decide between them.
  for (OPPN* m : {fixer, worker, busy}) m->flags |= OF_HELPS;

  GameTime = 5;
  Strike(p);
  EXPECT_EQ(house->lastDefence, 5);  // the first blow only starts the clock
  EXPECT_EQ(worker->task, 0);
  GameTime = 14;
  Strike(p);
  EXPECT_EQ(house->lastDefence, 5);
  GameTime = 15;
  Strike(p);
  EXPECT_EQ(worker->task, 9);
  EXPECT_EQ(worker->destOppn.get(), p);
  EXPECT_EQ(fixer->task, 0);
  EXPECT_EQ(busy->destOppn.get(), nullptr);
  EXPECT_EQ(house->lastDefence, 15);

  // The worker is on task 9 by now and the other one still busy, so refusing the fixer leaves no
  // candidate at all.
  fixer->sqf_noresponse = 1;
  GameTime = 30;
  Strike(p);
  EXPECT_EQ(house->lastDefence, 30);  // nobody free: the stamp is renewed all the same
  EXPECT_EQ(fixer->task, 0);
}

TEST_F(FightingTest, AHouseAtFiveThousandIsMarkedAndItsPeopleSentHome) {
  HOUSE* house = AddHouse(2, kHouseBrick, 2, 1, 6, 4);
  OPPN* p = AddPerson(kCharBruto, 1, 3, 2);
  OPPN* mate = AddPerson(kCharWorker, 2, 4, 2);
  OPPN* away = AddPerson(kCharWorker, 2, 9, 4);
  for (OPPN* r : {mate, away}) r->flags |= 0x81;
  // Only these two are on the site. The mate is sent home; the attacker stays because it is of
  // another team, and the third person because it is elsewhere, though of the owner's team.
  for (OPPN* r : {p, mate}) r->currSite.set(house);
  // Word 3 is the label operand of satRepHouseDestroy and names the subaction to go back to, which
  // stands at word 0. Word 4 is where the list goes on when the loop is over.
  const ActRef list = UseListArea({satChooseHseAttPosn, satAttackHouse, satRepHouseDestroy,
                                   satChooseHseAttPosn, satStop, 0});
  struct Case {
    int32_t strength;
    uint32_t next;  // the word the list goes on with
    int32_t pendingDamage;
  };
  // The order matters, since both cases use the same house: 5001 must leave it unmarked and loop
  // back to word 0, then 5000 sets the mark and the pending damage, which would still be there for
  // a case run afterwards.
  for (const Case& c : {Case{5001, 0, 0}, Case{5000, 4, 500}}) {
    house->strength = c.strength;
    p->subaction = satRepHouseDestroy;
    // List positions are byte offsets with four bytes to a word, while ListIndex gives words.
    p->subactionList = ActRef::At(3 * 4);  // its label operand
    SubactionCall call;
    SatRepHouseDestroy(p, call);
    EXPECT_TRUE(call.again);
    EXPECT_EQ(ListIndex(p->subactionList), c.next);
    EXPECT_EQ(house->pendingDamage, c.pendingDamage);
    EXPECT_EQ((house->flags2 & 0x8) != 0, c.pendingDamage != 0);
  }
  EXPECT_EQ(mate->subactionLoop, ListReturnHome);
  EXPECT_NE(away->subactionLoop, ListReturnHome);
  EXPECT_NE(p->subactionLoop, ListReturnHome);
  (void)list;
}

TEST_F(FightingTest, AttackPointsLieAlongTheTwoOuterSides) {
  int32_t types = 0;
  for (int32_t type = 0; type < kHouseTypeCount; ++type) {
    const HouseType& row = HOUSES[static_cast<size_t>(type)];
    if (row.extentX <= 8 || row.extentY <= 8) continue;
    ++types;
    ResetWorld();
    HOUSE* house = AddHouse(2, type, 1, 1, 1 + row.width + 2, 1 + row.depth + 2);
    OPPN* p = AddPerson(kCharBruto, 1, 0, 0);
    p->targetSite.set(house);
    // Repeated because the chosen point may differ from call to call, and each one has to lie on
    // one of the two lines.
    for (int32_t i = 0; i < 50; ++i) {
      SubactionCall call;
      SatChooseHseAttPosn(p, call);
      // A tile is 16 units, so the line runs one and a half tiles past the origin of the house's
      // tile: for x = 3 it is 3 * 16 + 24 = 72. A fixed x means that the points spread along y.
      const bool alongY = p->DestnX == house->x * 16 + 24;
      const bool alongX = p->DestnY == house->y * 16 + 24;
      EXPECT_TRUE(alongX || alongY) << row.name;
      EXPECT_EQ(p->destSite.get(), house);
    }
  }
  // Rows with a small extent are skipped above; without this check a table of nothing but such
  // rows would pass untested.
  EXPECT_GT(types, 0);
}

TEST_F(FightingTest, SendToAttackTakesTheToolsReachAndMarksTheOrder) {
  OPPN* target = AddPerson(kCharWorker, 2, 8, 2);
  OPPN* p = AddPerson(kCharGangster, 1, 2, 2);
  p->tool = kToolGPistol;
  TOOLS[kToolGPistol].attackReach = 40;
  EXPECT_EQ(SendToAttack(p, target, 0), 1);
  EXPECT_EQ(p->task, 2);
  EXPECT_EQ(p->destOppn.get(), target);
  // The stop range is the reach plus a varying spread, so only its bounds can be tested.
  EXPECT_GE(p->stopRange, 40);
  EXPECT_LE(p->stopRange, 40 + TOOLS[kToolGPistol].reachSpread);
  EXPECT_EQ(p->sqf_noresponse, 1);
  EXPECT_TRUE(p->flags2 & OF2_ATTACKHOUSE);
  // Now it refuses an interruption and keeps its task.
  OPPN* other = AddPerson(kCharWorker, 2, 9, 2);
  EXPECT_EQ(SendToAttack(p, other, 1), 0);
  EXPECT_EQ(p->destOppn.get(), target);
}

TEST_F(FightingTest, AnAttackerClosesInStrikesAtItsIntervalAndStopsWhenTheTargetIsDown) {
  OPPN* target = AddPerson(kCharWorker, 2, 9, 0, ListIdle);
  // The target neither runs nor hits back, so the attacker's own list alone decides how the fight
  // goes.
  target->flags = (target->flags | OF_CANBEHIT | OF_NEVERFLEES) & ~OF_ANSWERS;
  OPPN* p = AddPerson(kCharWorker, 1, 2, 0);
  p->tool = kToolHands;
  TOOLS[kToolHands].attackInterval = 7;
  SendToAttack(p, target, 0);
  // Replaces the range that SendToAttack chose, so that the distance at the end has a known limit.
  p->stopRange = 20;
  int32_t strikes = 0;
  for (int32_t i = 0; i < 400 && p->task == 2; ++i) {
    SubStep(1);
    // A blow reloads subcount with the interval, so the value 7 in satAttackPerson marks the
    // sub-step in which one fell.
    if (p->subaction == satAttackPerson && p->subcount == 7) ++strikes;
    // The hits are emptied directly, without a knock-out, so the attacker has to notice by itself
    // that its target is down.
    if (strikes == 3) target->htk = 0;
  }
  EXPECT_GE(strikes, 3);
  EXPECT_EQ(p->task, 0);
  EXPECT_FALSE(p->destOppn);
  int32_t d = 0;
  Direction(p->xpos, p->ypos, target->xpos, target->ypos, &d);
  // One tile of 16 units is allowed beyond the stop range, which makes 36 the most. Direction
  // measures the distance as the x and y differences added together.
  EXPECT_LE(d, 20 + 16);
}

TEST_F(FightingTest, TheFenceLoopIsSkippedWithoutAPanelAndAStrokeEndsIt) {
  HOUSE* house = AddHouse(2, kHouseBrick, 2, 1, 6, 4);
  OPPN* p = AddPerson(kCharBruto, 1, 8, 2);
  p->targetSite.set(house);
  // The loop covers words 0 to 4, word 4 being the label operand of satUntilFlag. With no panel to
  // go to, the handler must skip all of it and land on satStop at word 5.
  UseListArea({satChooseFencePosn, satStartMove, satAttackFence, satUntilFlag, satStartMove,
               satStop, 0});
  p->subaction = satChooseFencePosn;
  p->subactionList = ActRef::At(1 * 4);
  SubactionCall call;
  SatChooseFencePosn(p, call);  // no fence on the plot: on past the loop
  EXPECT_TRUE(call.again);
  EXPECT_EQ(ListIndex(p->subactionList), 5u);

  // One pass has a human owner and the other a computer team, and the stroke must come out the
  // same for both.
  for (int32_t owner : {2, 3}) {
    TEAMS[3].Computer = 1;
    TEAMS[2].Computer = 0;
    house->owner = owner;
    p->subcount = 0;
    // The results fit a facing kept in the low two bits with a count above it: 5 is 4 + 1, so the
    // person faces 1, and starting a stroke adds 4 to give 9.
    p->taskcount = 5;
    SubactionCall strike;
    SatAttackFence(p, strike);
    EXPECT_EQ(p->direction, 1);
    EXPECT_EQ(p->subcount, 100);
    EXPECT_EQ(p->taskcount, 9);
    // The trigger makes the next call deliver the stroke, which uses it up. As no intact panel
    // remains, sqf_gp0 becomes 1, the flag that ends the loop.
    p->sqf_trigger = 1;
    p->sqf_gp0 = 0;
    SubactionCall stroke;
    SatAttackFence(p, stroke);
    EXPECT_EQ(p->sqf_gp0, 1);  // no intact panel left
    EXPECT_EQ(p->sqf_trigger, 0);
    EXPECT_TRUE(stroke.again);
  }
}

TEST_F(FightingTest, AfterAKnockOutEachGoesItsWay) {
  struct Case {
    int32_t type;
    int32_t task;
    ActRef list;
    int32_t taskAfter;
  };
  // A Waster keeps its rounds if task 13 was running and loiters otherwise, while the worker loses
  // its task 4 and is sent home.
  for (const Case& c : {Case{kCharWaster, 13, ListDoRounds, 13}, Case{kCharWaster, 0, ListLoiter, 0},
                        Case{kCharWorker, 4, ListGoHome, 0}}) {
    ResetWorld();
    OPPN* p = AddPerson(c.type, 0, 3, 0);
    p->task = c.task;
    SubactionCall call;
    SatAfterKnockout(p, call);
    EXPECT_EQ(p->subactionLoop, c.list) << c.type;
    EXPECT_EQ(p->task, c.taskAfter) << c.type;
    EXPECT_TRUE(call.again);
  }
}

TEST_F(FightingTest, AHoldUpHoldsTheVictimFacingTheWaylayerUntilTheTimeIsUp) {
  OPPN* victim = AddPerson(kCharWorker, 2, 5, 0);
  OPPN* p = AddPerson(kCharHoods, 1, 4, 0, ListWaylay);
  p->destOppn.set(victim);
  // The two stand one tile, 16 units, apart, so the victim is within range from the start.
  p->stopRange = 40;
  // Past the walk and the signal to the undesirables, at the start of the hold-up's time.
  p->subactionList = ListAt(ListIndex(ListWaylay) + 2);
  bool held = false;
  for (int32_t i = 0; i < 3000 && p->subactionLoop == ListWaylay; ++i) {
    SubStep(1);
    if (victim->subactionLoop == ListWaylaid) {
      held = true;
      // The victim stands on the +x side of the waylayer, so facing it means direction 2, towards
      // -x.
      EXPECT_EQ(victim->direction, 2);
    }
    if (p->subaction != satWaylay && held) break;
  }
  EXPECT_TRUE(held);
  EXPECT_EQ(victim->sqf_gp0, 1);
  EXPECT_EQ(p->task, 0);
}

TEST_F(FightingTest, TheSitesDogIsSentAfterTheFirstVisibleIntruder) {
  HOUSE* site = AddHouse(1, kHouseBrick, 2, 1, 6, 4);
  OPPN* dog = AddPerson(kCharDog, 1, 3, 2);
  OPPN* hidden = AddPerson(kCharWorker, 2, 4, 2);
  OPPN* seen = AddPerson(kCharWorker, 2, 5, 2);
  OPPN* own = AddPerson(kCharWorker, 1, 4, 3);
  // Everyone can be hit and counts as a possible intruder, so only the team and the invisibility
  // rule anybody out.
  for (OPPN* r : {dog, hidden, seen, own}) {
    r->currSite.set(site);
    r->flags = (r->flags | OF_CANBEHIT) & ~OF_NOINTRUDER;
  }
  // Nearer to the dog than the visible one, and so the choice if invisibility were ignored.
  hidden->invisibility = 5;
  site->flags2 |= 0x10;  // the house has its dog
  SubactionCall call;
  SatFindUndesOnSite(dog, call);
  EXPECT_EQ(dog->destOppn.get(), seen);
  EXPECT_EQ(dog->task, 11);
  EXPECT_EQ(dog->subactionLoop, ListDogChase);
  EXPECT_FALSE(call.again);
  EXPECT_EQ(dog->fetchNext, 1);
}

TEST_F(FightingTest, AMissingRecordNamesItsFieldAndSubaction) {
  struct Case {
    SatHandler handler;
    const char* text;
  };
  const Case cases[] = {
      {SatAttackPerson, "NULL destOppn in satAttackPerson of "},
      {SatAttackHouse, "NULL destSite in satAttackHouse of "},
      {SatChooseHseAttPosn, "NULL targetSite in satChooseHseAttPosn of "},
      {SatRepHouseDestroy, "NULL currSite in satRepHouseDestroy of "},
      {SatChooseFencePosn, "NULL targetSite in satChooseFencePosn of "},
      {SatAttackFence, "NULL targetSite in satAttackFence of "},
      {SatWaylay, "NULL destOppn in satWaylay of "},
  };
  for (const Case& c : cases) {
    // The person is made with no links set, so the first record its handler needs is the one
    // reported. The expected text stops before the person's own description.
    std::string log = testsupport::ExpectFatal([&] {
      ResetWorld();
      OPPN* p = AddPerson(kCharBruto, 1, 3, 0);
      SubactionCall call;
      c.handler(p, call);
    });
    EXPECT_NE(log.find(c.text), std::string::npos) << c.text << " / " << log;
  }
}

}  // namespace
}  // namespace behaviourtest
