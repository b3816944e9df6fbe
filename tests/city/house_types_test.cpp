// Which house types MyTeam may buy, what placing a plot costs, and the headquarters' upgrades.
#include <gtest/gtest.h>

#include <cstring>

#include "city/game_state.h"
#include "platform/text_sources.h"
#include "tests/city/houses_fixture.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"

namespace citytest {
namespace {

// Each test writes balance rows, team records, flags or block owners straight into the game's
// globals, calls one query and compares its answer. The first three run tables of cases, and each
// row must set every global it depends on, because the rows share one fixture set-up and values
// left by one row reach the next. The last test instead takes one house from building site to
// finished and looks it up by id. Changes to HOUSES need no undoing here, since the fixture's
// TearDown puts the table back.
TEST_F(HousesTest, HouseTypeAllowedByLevelCheatsLimitsAndFlags) {
  struct Case {
    const char* name;
    int32_t type, level;
    uint32_t cheats;
    // A force of 1 skips the required flag and the limits, but not the ban on types that cannot be
    // bought. A sets of -1 leaves the choice of types unrestricted.
    int32_t force, sets;
    int32_t mine, others, inPlay;  // MyTeam's houses of the type, Red's, the game's
    bool flagSet;
    // 1 means allowed, 0 not on offer, and -1 on offer but stopped by a limit.
    int32_t result;
  };
  const Case cases[] = {
      {"level 0 offers the first diner", kHouseDiner1, 0, 0, 0, -1, 0, 1, 1, true, 1},
      {"level 0 offers no yard", kHouseCement, 0, 0, 0, -1, 0, 1, 1, true, 0},
      {"level 1 offers the cement yard", kHouseCement, 1, 0, 0, -1, 0, 1, 1, true, 1},
      {"level 1 offers no brick yard", kHouseBrick, 1, 0, 0, -1, 0, 1, 1, true, 0},
      {"level 8 offers the brick yard", kHouseBrick, 8, 0, 0, -1, 0, 1, 1, true, 1},
      {"level 8 offers no hotel", kHouseHotel1, 8, 0, 0, -1, 0, 1, 1, true, 0},
      {"level 20 offers no steel yard", kHouseSteel, 20, 0, 0, -1, 0, 1, 1, true, 0},
      {"level 20 offers a hotel", kHouseHotel1, 20, 0, 0, -1, 0, 1, 1, true, 1},
      {"level 12 offers everything", kHouseSteel, 12, 0, 0, -1, 0, 1, 1, true, 1},
      {"not in the set", kHouseDiner1, 0, 0, 0, kSetYards, 0, 1, 1, true, 0},
      {"not buyable even when forced", kHouseHomebase1, 12, 0, 1, -1, 0, 1, 1, true, 0},
      {"the cheat ignores the level", kHouseHotel1, 0, 0x100, 0, -1, 0, 1, 1, false, 1},
      {"force ignores the flag", kHouseHotel1, 12, 0, 1, -1, 2, 1, 3, false, 1},
      {"required flag not set", kHouseDiner1, 0, 0, 0, -1, 0, 1, 1, false, 0},
      {"the team's limit", kHouseDiner1, 0, 0, 0, -1, 2, 1, 3, true, -1},
      // The limit of 3 (2 per team, one more for a second team): Red has none, so one is kept
      // for it.
      {"one kept for a rival", kHouseDiner1, 0, 0, 0, -1, 1, 0, 2, true, -1},
      {"the rival has one", kHouseDiner1, 0, 0, 0, -1, 1, 1, 2, true, 1},
      {"the first of the game", kHouseDiner1, 0, 0, 0, -1, 0, 0, 3, true, 1},
  };
  Human(kTeamGreen);
  Computer(kTeamRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelNo = c.level;
    CheatFlags = c.cheats;
    std::memset(Flags, 0, sizeof Flags);
    // A requiredFlag of 0 means the type needs none, so Flags[0] is left alone.
    if (c.flagSet && HOUSES[c.type].requiredFlag) Flags[HOUSES[c.type].requiredFlag] = -1;
    TeamData[kTeamGreen].housesByType[c.type] = static_cast<uint8_t>(c.mine);
    TeamData[kTeamRed].housesByType[c.type] = static_cast<uint8_t>(c.others);
    // Set apart from the two teams' counts: the last row has 3 in play though neither team owns
    // one, and a team's first house is still allowed.
    GameData.typeCount[c.type] = static_cast<int8_t>(c.inPlay);
    GameData.typeLimit[c.type] = 3;
    // The argument order is sets, then force, the reverse of the fields in Case.
    EXPECT_EQ(HouseTypeAllowed(c.type, c.sets, c.force), c.result);
  }
}

// With 28 extra tiles at 10 each, a chosen plot costs 1000 + 280 = 1280. A rival's estate doubles
// the whole sum to 2560, not just the tiles' part.
TEST_F(HousesTest, APlotCostsItsSiteValueAndExtraTilesDoubledOnARivalsEstate) {
  HOUSES[kType].siteValue = 1000;
  HOUSES[kType].plotTilePrice = 10;
  Human(kTeamGreen);
  Computer(kTeamRed);
  struct Case {
    const char* name;
    int32_t onSite, blockOwner, team;
    int32_t cost;
  };
  // A 10 x 10 plot: 28 tiles beyond the least plot of 8 x 9.
  const Case cases[] = {
      {"the site value alone", 0, -1, kTeamGreen, 1000},
      {"chosen on the map", 1, -1, kTeamGreen, 1280},
      {"on the own estate", 1, kTeamGreen, kTeamGreen, 1280},
      {"on a rival's estate", 1, kTeamRed, kTeamGreen, 2560},
      {"on the Council's estate", 1, kTeamCouncil, kTeamGreen, 1280},
      {"on an estate of a team not playing", 1, kTeamBlue, kTeamGreen, 1280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's one block covers the whole map, so its owner decides whose estate the plot is
    // on.
    HBlkList[block_].owner = c.blockOwner;
    // The last two arguments are the sides less one, so 9, 9 gives 10 x 10 tiles.
    HousePlot plot = Plot(kType, 0, 20, 20, 9, 9);
    plot.onSite = c.onSite;
    EXPECT_EQ(HouseCostOnSite(&plot, c.team), c.cost);
  }
}

// Capital is cash less loan: 250000 - 50000 = 200000 is just enough for the first headquarters,
// and one more of loan turns 1 into -1.
TEST_F(HousesTest, TheHeadquartersUpgradeNeedsCapital) {
  struct Case {
    int32_t type, state, cash, loan;
    int32_t result;
  };
  const Case cases[] = {
      {kHouseHomebase1, 3, 250000, 50000, 1}, {kHouseHomebase1, 3, 250000, 50001, -1},
      {kHouseHomebase2, 3, 300000, 0, 1},     {kHouseHomebase2, 3, 299999, 0, -1},
      {kHouseHomebase3, 3, 900000, 0, 0},     {kHouseHomebase1, 5, 900000, 0, 0},
      {kHouseDiner1, 3, 900000, 0, -1}, {kHouseCement, 3, 900000, 0, 0},
  };
  for (const Case& c : cases) {
    HOUSE h{};
    h.type = c.type;
    h.state = c.state;
    // The owner selects the team record whose cash and loan are read.
    h.owner = kTeamGreen;
    TeamData[kTeamGreen].cash = c.cash;
    TeamData[kTeamGreen].loan = c.loan;
    EXPECT_EQ(HouseHasFittings(&h), c.result) << c.type << " " << c.cash;
  }
  EXPECT_EQ(HouseHasFittings(nullptr), 0);
}

TEST_F(HousesTest, TextsFindStandingHousesAndTheTypesCosts) {
  HOUSE* h = Site(kTeamGreen);
  TextHouse shown{};
  EXPECT_FALSE(HouseForText(h->id, &shown));  // a site does not stand yet
  FinishHouse(h);
  ASSERT_TRUE(HouseForText(h->id, &shown));
  EXPECT_EQ(shown.facing, 0);
  EXPECT_EQ(shown.block, block_);
  EXPECT_STRNE(shown.surname, "");
  EXPECT_FALSE(HouseForText(h->id + 1, &shown));
  int32_t materials[3];
  int32_t siteValue = 0;
  HOUSES[kType].siteValue = 1234;
  ASSERT_TRUE(TextHouseTypeCosts(kType, materials, &siteValue));
  // The amounts 10 and 5 come from the fixture's SetUp.
  EXPECT_EQ(materials[0], 10);
  EXPECT_EQ(materials[2], 5);
  EXPECT_EQ(siteValue, 1234);
  // kHouseTypeCount is one past the last row, so it must be refused.
  EXPECT_FALSE(TextHouseTypeCosts(kHouseTypeCount, materials, &siteValue));
}

}  // namespace
}  // namespace citytest
