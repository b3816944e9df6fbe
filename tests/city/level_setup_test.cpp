// The game-state reset's team records for the next level, the house types' limits by the teams in
// play, the computer teams' target rows, and a headquarters that no block can take.
#include "game/step_clock.h"
#include "screens/screen_state.h"
#include <gtest/gtest.h>

#include "city/house_ownership.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "tests/city/estate_fixture.h"
#include "tests/support/game_folder.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/step_counters.h"

namespace {

using citytest::EstateTest;

TEST_F(EstateTest, TheNextLevelKeepsMoneyAndTaxAndRaisesTheCashToTheLoanAndAFloat) {
  struct Case {
    int32_t cash, loan, wantCash;
  };
  const Case cases[] = {
      {-20000, 60000, 120000},  // 80000 in debt
      {100000, 20000, 100000},  // 80000 above the loan: unchanged
      {70000, 20000, 80000},
      {60000, 0, 60000},
      {INT32_MIN, INT32_MAX, INT32_MAX},  // out of all reason: pinned, never wrapped
      {INT32_MAX, INT32_MIN, INT32_MAX},
  };
  LevelNo = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    TeamRecord& t = TeamData[kTeamGreen];
    t.cash = c.cash;
    t.loan = c.loan;
    t.taxRates[0] = 33;
    t.taxOwed = 500;
    t.estateClaims = 0;
    t.completeHouses = 9;
    Flags[40] = 7;
    GameTime = 400;
    ResetGameState(0);
    EXPECT_EQ(t.cash, c.wantCash);
    EXPECT_EQ(t.loan, c.loan);
    EXPECT_EQ(t.taxRates[0], 33);
    EXPECT_EQ(t.taxOwed, 500);
    EXPECT_EQ(t.estateClaims, 1) << "the rest starts afresh";
    EXPECT_EQ(t.completeHouses, 0);
    EXPECT_EQ(t.aiTrainDay, 400);
    EXPECT_EQ(Flags[40], 7) << "flags and the clock carry over";
    EXPECT_EQ(GameTime, 400);
  }
}

TEST_F(EstateTest, TypeLimitsFollowTheTeamsInPlay) {
  struct Case {
    const char* name;
    std::vector<int32_t> humans, computers;
    int32_t (*limit)(int32_t p);
    int32_t (*share)(int32_t p);
  };
  const Case cases[] = {
      {"one player alone", {1}, {}, [](int32_t p) { return p; },
       [](int32_t p) { return std::max(1, p); }},
      {"one player, two computers", {1}, {2, 3}, [](int32_t p) { return p + 2; },
       [](int32_t p) { return std::max(1, p); }},
      {"four players", {1, 2, 3, 4}, {}, [](int32_t p) { return p + 3; },
       [](int32_t p) { return std::max(1, (p + 3) / 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t t = 1; t < kTeamCount; ++t) TEAMS[t].Active = TEAMS[t].Computer = 0;
    for (int32_t t : c.humans) Human(t);
    for (int32_t t : c.computers) Computer(t);
    ResetGameState(1);
    for (int32_t i = 0; i < kHouseTypeCount; ++i) {
      const int32_t p = HOUSES[static_cast<size_t>(i)].perTeamLimit;
      ASSERT_EQ(GameData.typeLimit[i], c.limit(p)) << i;
      ASSERT_EQ(GameData.typeShare[i], c.share(p)) << i;
    }
    EXPECT_EQ(GameData.ActiveTeams[0], static_cast<int32_t>(c.humans.size() + c.computers.size()));
  }
}

TEST_F(EstateTest, ComputerTeamsTakeTheNextFreeTargetRowInTeamOrder) {
  for (int32_t t = 1; t < kTeamCount; ++t) Computer(t);
  Human(kTeamGreen);
  ResetGameState(1);
  // Red, Blue and Yellow are made in that order; each counts only the rows made before it.
  EXPECT_EQ(TeamData[kTeamRed].aiTargetSet, 0);
  EXPECT_EQ(TeamData[kTeamBlue].aiTargetSet, 1);
  EXPECT_EQ(TeamData[kTeamYellow].aiTargetSet, 2);
  EXPECT_EQ(TeamData[kTeamYellow].aiTargets, 2);
  // A team started later counts every team: rows 1 and 0 in team order give 1.
  TeamData[kTeamRed].aiTargetSet = 1;
  TeamData[kTeamBlue].aiTargetSet = 0;
  InitTeamRecord(kTeamYellow);
  EXPECT_EQ(TeamData[kTeamYellow].aiTargetSet, 1);
}

TEST_F(EstateTest, ARestoreStopsTheResetBeforeTheTeams) {
  TeamData[kTeamGreen].cash = 1234;
  Flags[40] = 7;
  GameData.typeLimit[3] = 9;
  // The new game's words of the screens and the step clock come from the save too.
  GadgetOffset = 3;
  CurrHouseNo = 4;
  IntervalCount = 5;
  EventCounter = 6;
  RestorePending = 1;
  ResetGameState(1);
  RestorePending = 0;
  EXPECT_EQ(TeamData[kTeamGreen].cash, 1234);
  EXPECT_EQ(Flags[40], 7);
  EXPECT_EQ(GameData.typeLimit[3], 9);
  EXPECT_EQ(GadgetOffset, 3);
  EXPECT_EQ(CurrHouseNo, 4);
  EXPECT_EQ(IntervalCount, 5);
  EXPECT_EQ(EventCounter, 6);
  EXPECT_EQ(MissionStartSaved, 1);
}

TEST_F(EstateTest, AHeadquartersNoBlockCanTakeIsFatal) {
  // The one block is too narrow for the headquarters' kerb-free plot.
  HBlkList[block].houses.set(AddHouse(kTeamRed, kHouseDiner1, 3, 3, 4, 4));
  EXPECT_EQ(testsupport::ExpectFatal([] { PlaceTeamHQ(kTeamGreen, 0, 0); }),
            "Error = Unable to place HQ\n");
}

TEST_F(EstateTest, AHeadquartersFitsItsPlotToTheBlock) {
  // A block with an interior of 16 x 16: too shallow and too narrow for the whole plot.
  RoadMap(20, 20, {{1, 1, 18, 18}});
  block = 0;
  PlaceTeamHQ(kTeamGreen, 17, 17);
  const HOUSE* hq = TeamData[kTeamGreen].hq.get();
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->type, kHouseHomebase1);
  EXPECT_EQ(hq->plotX, 17);
  EXPECT_EQ(hq->plotY, 17);
  EXPECT_EQ(hq->facing, 1);
  EXPECT_EQ(hq->plotW1, 15);      // the interior's width
  EXPECT_EQ(hq->plotD1, 8);       // id - 8, since the plot's depth fits within id - 5
  EXPECT_EQ(hq->x, 17 - 9);       // margin x: iw - w - 2
  EXPECT_EQ(hq->y, 17 - 2);       // margin y: id - d - 9
  EXPECT_EQ(HBlkList[block].owner, kTeamGreen);
  EXPECT_EQ(TeamData[kTeamGreen].estateArea, 256);
}

TEST_F(EstateTest, ALevelWithoutRoomForThePoliceIsFatal) {
  // The only block takes the Council's town hall, fitted to it, but is too shallow for the
  // Police HQ's plot.
  RoadMap(18, 14, {{1, 1, 16, 12}});
  block = 0;
  Computer(kTeamCouncil);
  EXPECT_EQ(testsupport::ExpectFatal([] { CreateHouseList(); }), "Error = Unable to place Police HQ\n");
  const HOUSE* hall = TeamData[kTeamCouncil].hq.get();
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->type, kHouseTownHall);
  EXPECT_EQ(hall->plotW1, 13);
  EXPECT_EQ(hall->plotD1, 9);
  EXPECT_EQ(TeamData[kTeamCouncil].hqBlock, block);
  EXPECT_EQ(HBlkList[block].borderState, 2);
}

TEST_F(EstateTest, ANullHousesMiddleIsFatal) {
  int32_t x, y;
  EXPECT_EQ(testsupport::ExpectFatal([&] { SetHouseCoords(nullptr, &x, &y); }),
            "Error = NULL hptr in SetHouseCoords()\n");
}

}  // namespace
