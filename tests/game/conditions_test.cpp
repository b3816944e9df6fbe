/*
 * Drives the conditions one call at a time through the shared counter CondCheckCount, which runs
 * from 139 to 145 and round again. Visit steps it to the wanted condition; the tests then read the
 * results from Flags, the pop-up ring and the merged stream. The team conditions sit at 141 plus
 * the team number, and the day a debt was first seen is kept in Flags at 22 plus the team number.
 */
#include <gtest/gtest.h>

#include "world/team_data.h"
#include "game/conditions.h"
#include "world/flags.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "screens/popups.h"
#include "tests/game/engine_fixture.h"

namespace {

class ConditionsTest : public EngineTest {
 protected:
  void SetUp() override {
    setup_.computerTeams = (1u << 2);  // team 2 computer-run; MyTeam 1 human
    EngineTest::SetUp();
    // Visit passes through the other teams' conditions on its way, so every team starts solvent
    // and only the debt a test sets can act.
    for (int32_t t = 0; t < 5; ++t) TeamData[t].cash = 10000;
  }
  // Runs the conditions until condition `c` has been tested once more.
  static void Visit(int32_t c) {
    while (CondCheckCount != c) CheckConditions();
    // The loop stops with `c` next in turn but not yet tested; this extra call tests it and moves
    // the counter on.
    CheckConditions();
  }
  static int32_t Queued() { return MessageWrite; }
};

TEST_F(ConditionsTest, EachConditionIsVisitedEverySevenSubSteps) {
  std::vector<int32_t> seen;
  for (int32_t i = 0; i < 15; ++i) {
    seen.push_back(CondCheckCount);
    CheckConditions();
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{139, 140, 141, 142, 143, 144, 145, 139, 140, 141, 142,
                                         143, 144, 145, 139}));
  CondCheckCount = 500;  // a damaged value starts the cycle again
  CheckConditions();
  // One call both tests 139 and advances, so the count reads 140 rather than 139.
  EXPECT_EQ(CondCheckCount, 140);
}

TEST_F(ConditionsTest, ThePlayersPoliceStationIsNotedOnce) {
  TeamData[2].completedByType[36] = 1;  // another team's station does not count
  Visit(139);
  EXPECT_EQ(Flags[kFlagPoliceStation], 0);
  TeamData[MyTeam].completedByType[36] = 1;
  Visit(139);
  EXPECT_EQ(Flags[kFlagPoliceStation], 1);
  EXPECT_EQ(Flags[139], -1);
  Flags[kFlagPoliceStation] = 0;  // a finished condition is never tested again
  Visit(139);
  EXPECT_EQ(Flags[kFlagPoliceStation], 0);
}

TEST_F(ConditionsTest, AHumanTeamDeepInDebtIsWarnedAndEndsAfterMoreThan120Days) {
  const int32_t c = 141 + MyTeam;
  GameTime = 10;
  GameSpeed = 8;
  TeamData[MyTeam].cash = -2000;
  Visit(c);
  ASSERT_EQ(Queued(), 1);
  EXPECT_EQ(MessageRing[0].textId, 316);
  EXPECT_EQ(MessageRing[0].kind, 2);
  EXPECT_EQ(MessageRing[0].team, MyTeam);
  // The stored value is offset by one so that a debt seen on day 0 differs from no debt.
  EXPECT_EQ(Flags[22 + MyTeam], 10 + 1);  // the day + 1: 0 is none
  EXPECT_EQ(GameSpeed, 1);

  GameTime = 130;  // 120 days: not yet
  Visit(c);
  EXPECT_EQ(Queued(), 1);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);

  GameTime = 131;
  Visit(c);
  EXPECT_EQ(MergedFrom(0), (std::vector<uint16_t>{848, static_cast<uint16_t>(MyTeam), 4}));
  EXPECT_EQ(Flags[c], -1);
  GameTime = 500;
  // The condition finished with -1 above, so 369 more days in debt must not add a second
  // three-word command.
  Visit(c);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 3);
}

// Debt first seen on day 0 is warned once and counts from day 0.
TEST_F(ConditionsTest, DebtOnDayZeroIsWarnedOnceAndCountsFromThatDay) {
  const int32_t c = 141 + MyTeam;
  GameTime = 0;
  TeamData[MyTeam].cash = -5000;
  for (int i = 0; i < 3; ++i) Visit(c);
  EXPECT_EQ(Queued(), 1);
  GameTime = 120;
  Visit(c);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
  GameTime = 121;
  Visit(c);
  EXPECT_EQ(MergedFrom(0), (std::vector<uint16_t>{848, static_cast<uint16_t>(MyTeam), 4}));
}

TEST_F(ConditionsTest, GettingOutOfDebtStartsTheWatchAfresh) {
  const int32_t c = 141 + MyTeam;
  GameTime = 10;
  TeamData[MyTeam].cash = -2500;
  Visit(c);
  // -2000 is already deep debt and -1999 is not, so one unit of cash clears the stored day.
  TeamData[MyTeam].cash = -1999;
  GameTime = 100;
  Visit(c);
  EXPECT_EQ(Flags[22 + MyTeam], 0);
  TeamData[MyTeam].cash = -3000;
  GameTime = 200;
  Visit(c);
  EXPECT_EQ(Queued(), 2);
  EXPECT_EQ(Flags[22 + MyTeam], 200 + 1);
  // Day 320 is exactly 120 days after the second warning; counted from day 10 the team would have
  // ended long before.
  GameTime = 320;
  Visit(c);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
}

TEST_F(ConditionsTest, AComputerTeamInDebtIsNeitherWarnedNorEnded) {
  TeamData[2].cash = -50000;
  for (GameTime = 1; GameTime < 400; GameTime += 50) Visit(143);
  EXPECT_EQ(Queued(), 0);
  EXPECT_EQ(Flags[24], 0);
  EXPECT_EQ(Flags[143], 0);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
}

TEST_F(ConditionsTest, AnotherPlayersWarningIsNotShownHereButSlowsTheGameAlike) {
  TEAMS[3].Active = 1;
  TEAMS[3].Computer = 0;
  TeamData[3].cash = -2000;
  GameTime = 5;
  GameSpeed = 4;
  Visit(144);
  EXPECT_EQ(Queued(), 0);
  // The day and the speed belong to the shared game, so they change even though the pop-up is for
  // another player.
  EXPECT_EQ(Flags[25], 5 + 1);
  EXPECT_EQ(GameSpeed, 1);
}

TEST_F(ConditionsTest, OnlyTheServerWritesTheEndButEveryMachineFinishesTheCondition) {
  LocalNode = 1;
  TeamData[MyTeam].cash = -2000;
  GameTime = 1;
  Visit(141 + MyTeam);
  GameTime = 200;
  Visit(141 + MyTeam);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
  // 199 days have passed, over the limit of 120, so the condition closes here even without writing
  // the command.
  EXPECT_EQ(Flags[141 + MyTeam], -1);
}

}  // namespace
