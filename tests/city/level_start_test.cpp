// A new game built from the data set's map files through the headless runner: the teams, their
// headquarters and the Police HQ as the set-up leaves them, the same records from the same seed,
// and the first level of every map built without a fatal error.
#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "city/level_setup.h"
#include "city/level_tables.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "tests/city/level_fixture.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/team_data.h"

namespace {

class LevelStartTest : public citytest::LevelTest {
 protected:
  static std::vector<const HOUSE*> Houses(int32_t type) {
    std::vector<const HOUSE*> out;
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
      if (h->type == type) out.push_back(h);
    return out;
  }
};

TEST_F(LevelStartTest, TeamsStartAsTheSetUpLeavesThem) {
  struct Case {
    const char* name;
    int32_t level, difficulty;
    bool demo;
    std::vector<int32_t> gangs;
    int32_t cash;
  };
  const Case cases[] = {
      {"level 0, easy", 0, 0, false, {kTeamGreen}, 100000},
      {"level 0, medium", 0, 1, false, {kTeamGreen}, 75000},
      {"level 0, difficult", 0, 2, false, {kTeamGreen}, 60000},
      {"the demo", kDemoLevel, 2, true, {1, 2, 3, 4}, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRunner runner({.level = c.level, .difficulty = c.difficulty, .demo = c.demo});
    std::vector<int32_t> active;
    for (int32_t t = 1; t < kTeamCount; ++t)
      if (TEAMS[t].Active) active.push_back(t);
    EXPECT_EQ(active, c.gangs);
    for (int32_t t : active) EXPECT_EQ(TEAMS[t].Computer != 0, c.demo) << t;

    // A headquarters for the Council and each gang, each on its own block at the block's far
    // corner, facing +y.
    std::vector<int32_t> withHQ = {kTeamCouncil};
    withHQ.insert(withHQ.end(), active.begin(), active.end());
    for (int32_t t : withHQ) {
      SCOPED_TRACE(t);
      const HOUSE* hq = TeamData[t].hq.get();
      ASSERT_NE(hq, nullptr);
      EXPECT_EQ(hq->type, t == kTeamCouncil ? kHouseTownHall : kHouseHomebase1);
      EXPECT_EQ(hq->owner, t);
      EXPECT_EQ(hq->hblk, TeamData[t].hqBlock);
      const HBlkRect& r = HBlkList[hq->hblk].rect;
      EXPECT_EQ(hq->plotX, r.x1 - 1);
      EXPECT_EQ(hq->plotY, r.y1 - 1);
      EXPECT_EQ(hq->facing, 1);
      // The building three tiles in from the plot's corner, unless the plot was fitted.
      const HouseType& row = HOUSES[static_cast<size_t>(hq->type)];
      if (hq->plotW1 == row.width + 5) {
        EXPECT_EQ(hq->x, hq->plotX - 3);
      }
      if (hq->plotD1 == row.depth + 5) {
        EXPECT_EQ(hq->y, hq->plotY - 3);
      }
      EXPECT_EQ(HBlkList[hq->hblk].owner, t);
      EXPECT_EQ(HBlkList[hq->hblk].borderState, 2);
    }
    EXPECT_EQ(Houses(kHousePolice).size(), 1u);
    EXPECT_EQ(Houses(kHousePolice)[0], PoliceHQ);

    for (int32_t t : active) {
      SCOPED_TRACE(t);
      const TeamRecord& r = TeamData[t];
      EXPECT_EQ(r.cash, c.cash);
      EXPECT_EQ(r.loan, 0);
      EXPECT_EQ(std::vector<int32_t>(r.taxRates, r.taxRates + 4), (std::vector<int32_t>{50, 15, 100, 5}));
      EXPECT_EQ(r.taxDueDay, 1800);
      EXPECT_EQ(r.estateClaims, 1);
      EXPECT_EQ(std::vector<int32_t>(r.stock, r.stock + 3), (std::vector<int32_t>{10, 10, 10}));
      for (const auto& m : r.missions) EXPECT_EQ(m[0], -9999);
    }
    for (int32_t f : {17, 95, 81, 92}) EXPECT_EQ(Flags[f], -1) << f;
    EXPECT_EQ(Flags[97], c.difficulty >= 1 ? -1 : 0);
    EXPECT_EQ(Flags[98], c.difficulty >= 2 ? -1 : 0);
    if (c.level == 0) {
      EXPECT_EQ(Flags[99], 0);
    }
    for (int32_t i = 0; i < kHouseTypeCount; ++i) {
      const int32_t p = HOUSES[static_cast<size_t>(i)].perTeamLimit;
      ASSERT_EQ(GameData.typeLimit[i], c.demo ? p + 3 : p) << i;
      ASSERT_EQ(GameData.typeShare[i], c.demo ? std::max(1, p - 1) : p) << i;
    }
  }
}

// A game played for a while and then a new one: the new one starts as the first game of the
// program (the fixture's fresh state) does.
void ExpectSecondGameStartsAsTheFirst(const HeadlessSetup& played, const HeadlessSetup& next) {
  StateSnapshot fresh, again;
  {
    HeadlessRunner runner(next);
    fresh = TakeStateSnapshot();
  }
  {
    HeadlessRunner runner(played);
    ASSERT_TRUE(runner.RunSteps(300));
  }
  {
    HeadlessRunner runner(next);
    again = TakeStateSnapshot();
  }
  EXPECT_EQ(DiffSnapshots(fresh, again, 40), "");
}

TEST_F(LevelStartTest, Level22AfterLevel22StartsAsTheFirstGame) {
  ExpectSecondGameStartsAsTheFirst({.level = 22}, {.level = 22});
}

TEST_F(LevelStartTest, Level0AfterTheDemoStartsAsTheFirstGame) {
  ExpectSecondGameStartsAsTheFirst({.level = kDemoLevel, .demo = true}, {.level = 0});
}

TEST_F(LevelStartTest, TheSameSeedBuildsTheSameLevelAlsoInASecondGame) {
  for (const HeadlessSetup& setup : {HeadlessSetup{.level = 0}, HeadlessSetup{.level = kDemoLevel, .demo = true}}) {
    SCOPED_TRACE(setup.level);
    StateSnapshot first, second, other;
    {
      HeadlessRunner runner(setup);
      first = TakeStateSnapshot();
    }
    {
      HeadlessRunner runner(setup);
      second = TakeStateSnapshot();
    }
    EXPECT_EQ(DiffSnapshots(first, second), "");
    HeadlessSetup reseeded = setup;
    reseeded.seed = setup.seed + 1;
    {
      HeadlessRunner runner(reseeded);
      other = TakeStateSnapshot();
    }
    EXPECT_NE(HashSnapshot(first), HashSnapshot(other)) << "the seed chooses the blocks";
  }
}

TEST_F(LevelStartTest, TheFirstLevelOfEveryMapBuilds) {
  for (int32_t level : {10, 15, 20, 25}) {
    SCOPED_TRACE(level);
    HeadlessRunner runner({.level = level});
    EXPECT_EQ(CurrentMap, &MapTable[LevelTable[level].mapIndex]);
    EXPECT_NE(PoliceHQ, nullptr);
    for (int32_t t = 0; t < kTeamCount; ++t) {
      if (TEAMS[t].Active) {
        EXPECT_NE(TeamData[t].hq.get(), nullptr) << t;
      }
    }
    EXPECT_TRUE(runner.RunSteps(40));
  }
}

}  // namespace
