// Construction: work and materials on building sites, grounds works, finishing and upgrading
// houses, the plot's tiles, and the work of yards and factories.
#include <gtest/gtest.h>

#include <cstring>

#include "city/construction.h"
#include "city/house_ownership.h"
#include "tests/city/houses_fixture.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/step_counters.h"

namespace citytest {
namespace {

// Runs the daily work passes on single houses and compares work, materials, tiles, stock and money
// with sums done by hand. Sites and upgrades advance through UpgradeHouses, yards and factories
// through WorkInHouses, and the finished plot through BuildHouseTiles. A worker's experience is
// the lever: the total on a site divided by ten is the day's work, so the values are chosen to
// reach a limit on a known day. Some tests call FinishHouse first to start from a complete house
// and then set the state they need.
TEST_F(HousesTest, WorkIsSummedBeforeItIsDividedByTen) {
  struct Case {
    int32_t workers, experience;
    bool inside, dead;
    int32_t work;
  };
  // 3 x 3 = 9 gives 0 and 4 x 3 = 12 gives 1. Dividing per worker would give 0 for the second and
  // 2 + 2 = 4 for the third, instead of 5.
  const Case cases[] = {
      {3, 3, false, false, 0}, {4, 3, false, false, 1}, {2, 25, false, false, 5},
      {4, 30, true, false, 0}, {4, 30, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.workers << " x " << c.experience);
    ResetWorld();
    Map(std::vector<std::string>(32, std::string(32, '.')));
    AddBlock(0, 0, 31, 31);
    Computer(kTeamRed);
    HOUSE* h = Site(kTeamRed);
    for (int i = 0; i < c.workers; ++i) {
      OPPN* w = Worker(h, c.experience, c.inside);
      if (c.dead) w->htk = 0;
    }
    UpgradeHouses();
    EXPECT_EQ(h->work, c.work);
    // Workers indoors or dead are left out of the head count as well as the work.
    EXPECT_EQ(h->workersPresent, c.inside || c.dead ? 0 : c.workers);
    // The pass is stamped even when no work was done.
    EXPECT_EQ(OutsideWorkTime, LoopCounter);
  }
}

TEST_F(HousesTest, AHumanSiteStallsWithoutMaterialsAndResumesWhenTheyCome) {
  Human(kTeamGreen);
  HOUSE* h = Site(kTeamGreen);
  Worker(h, 100);  // 10 work a day
  TeamData[kTeamGreen].stock[0] = 0;
  TeamData[kTeamGreen].stock[2] = 1;
  // 10 of 200 work is 5 %, which rounds to nothing for both materials, plus one: one of each is
  // wanted. Material 0 is missing, so the site stalls, but the day's work is kept.
  UpgradeHouses();
  EXPECT_EQ(h->state, 1);
  EXPECT_EQ(h->work, 10);
  EXPECT_EQ(h->materialsUsed[0], 0);
  EXPECT_EQ(h->materialsUsed[2], 1);  // what the stock held
  EXPECT_EQ(TeamData[kTeamGreen].stock[2], 0);
  UpgradeHouses();  // stalled: no work, the workers only counted
  EXPECT_EQ(h->state, 1);
  EXPECT_EQ(h->work, 10);
  EXPECT_EQ(h->workersPresent, 1);
  TeamData[kTeamGreen].stock[0] = 20;
  TeamData[kTeamGreen].stock[2] = 20;
  UpgradeHouses();
  EXPECT_EQ(h->state, 0);
  EXPECT_EQ(h->work, 20);
  // 20 of 200 work: 10 % of each material, plus one while unfinished.
  EXPECT_EQ(h->materialsUsed[0], 2);
  // 10 % of 5 rounds down to 0, plus one makes 1, which was taken on the first day; nothing more
  // leaves the stock.
  EXPECT_EQ(h->materialsUsed[2], 1);
  EXPECT_EQ(TeamData[kTeamGreen].stock[0], 18);
}

TEST_F(HousesTest, AComputerSiteBooksItsMaterialsWithoutStockAndFinishes) {
  Computer(kTeamRed);
  HBlkList[block_].owner = kTeamRed;
  HOUSE* h = Site(kTeamRed);
  Worker(h, 500);  // 50 a day: the 200 work in four days
  for (int day = 0; day < 4; ++day) UpgradeHouses();
  EXPECT_EQ(h->state, 2);
  // At 200 of 200 the extra one no longer applies, so the full amounts 10, 0 and 5 are booked and
  // no more.
  EXPECT_EQ(h->materialsUsed[0], 10);
  EXPECT_EQ(h->materialsUsed[1], 0);
  EXPECT_EQ(h->materialsUsed[2], 5);
  // Still 0 and not negative: a computer team's materials are booked on the house without touching
  // the stock.
  EXPECT_EQ(TeamData[kTeamRed].stock[0], 0);
  EXPECT_EQ(h->strength, 1000);  // on its own estate
  EXPECT_EQ(h->flags & kHouseStanding, kHouseStanding);
  EXPECT_EQ(HBlkList[block_].completePerTeam[kTeamRed], 1);
  EXPECT_EQ(TeamData[kTeamRed].everCompleted[kType], 1);
  // Booked as finished for its owner, and shown on the radar.
  EXPECT_EQ(TeamData[kTeamRed].completedByType[kType], 1);
  EXPECT_EQ(TeamData[kTeamRed].completeHouses, 1);
  EXPECT_EQ(TeamData[kTeamRed].sites, 0);
  EXPECT_EQ(RadarEvents[0].pattern, kRadarHouseBuilt);
  EXPECT_EQ(RadarEvents[0].arg, kTeamRed);
}

TEST_F(HousesTest, SiteTilesFollowTheWork) {
  Computer(kTeamRed);
  HOUSES[kType].groundBrush = kBrushYard;
  HOUSE* h = Site(kTeamRed);
  Worker(h, 250);  // 25 a day, one plot tile a work unit
  UpgradeHouses();
  // Plot (11..20, 11..20): tiles 0..24 are rows 11 and 12 and half of row 13.
  EXPECT_EQ(h->workShown, 25);
  EXPECT_EQ(Tile(11, 11), kBrushTile * kBrushYard + 2);  // odd x
  // The plot is ten wide, so this is tile 2 x 10 + 3 = 23, inside the 25 laid. Tile 25, at x = 16
  // in the same row, is the first one still bare.
  EXPECT_EQ(Tile(14, 13), kBrushTile * kBrushYard + 1);
  EXPECT_EQ(Tile(16, 13), 0);
  UpgradeHouses();
  UpgradeHouses();
  // After 75 work this tile, 5 x 10 + 5 = 55, is laid. The building starts here, while (15, 15) is
  // still open ground and gets the yard brush.
  EXPECT_EQ(Tile(16, 16), kBrushTile * kBrushFoundations + 1);  // under the building
  EXPECT_EQ(Tile(15, 15), kBrushTile * kBrushYard + 2);
}

TEST_F(HousesTest, GroundsWorksEndInACompleteHouseWithTheirFence) {
  Computer(kTeamRed);
  HOUSE* h = Site(kTeamRed);
  FinishHouse(h);
  // State 4 is grounds works; the counter starts again from 0 because the work is now measured
  // against the fence's own 5.
  h->state = 4;
  h->work = 0;
  h->fenceBuilding = kFenceRailings;
  Worker(h, 30);  // 3 a day against 5 to build
  UpgradeHouses();
  // 3 is short of 5; the second day brings 6 and ends the works.
  EXPECT_EQ(h->state, 4);
  UpgradeHouses();
  EXPECT_EQ(h->state, kHouseComplete);
  EXPECT_EQ(h->fence, kFenceRailings);
  // The post stands at the plot's far corner. Overlay codes come in groups of five per post shape,
  // with the team as the offset.
  EXPECT_EQ(Overlay(20, 20), kTeamRed + 5 * FENCES[kFenceRailings].postIndex);
}

TEST_F(HousesTest, FinishingOnAnotherTeamsEstateGivesTheLesserStrength) {
  Computer(kTeamRed);
  HBlkList[block_].owner = kTeamBlue;
  HOUSE* h = Site(kTeamRed);
  LoopCounter = 77;
  FinishHouse(h);
  EXPECT_EQ(h->state, kHouseComplete);
  // 750 here against the 1000 a house gets on its owner's estate; the maximum is lowered with it.
  EXPECT_EQ(h->strength, 750);
  EXPECT_EQ(h->maxStrength, 750);
  EXPECT_EQ(h->stamp, 77);
  // -1 means that no tile laying is under way.
  EXPECT_EQ(h->tilesLaid, -1);
  EXPECT_EQ(h->flags2 & 2, 2);
  EXPECT_EQ(h->flags & 0x100, 0x100);  // residential, waiting for a tenant
  EXPECT_EQ(h->fence, HOUSES[kType].defaultFence);
  // This spot had foundations while the site was worked on; finishing covers it with the ground
  // brush, + 2 for an odd x.
  EXPECT_EQ(Tile(17, 16), kBrushTile * HOUSES[kType].groundBrush + 2);
}

TEST_F(HousesTest, AnUpgradeTheOwnerCannotPayChangesNothing) {
  // The refusal is the same for both owners, but message 294 goes only to the local player's team.
  for (int32_t owner : {kTeamGreen, kTeamRed}) {
    SCOPED_TRACE(owner);
    ResetWorld();
    Map(std::vector<std::string>(32, std::string(32, '.')));
    AddBlock(0, 0, 31, 31);
    ClearLocalEvents();
    HOUSES[kType + 1].siteValue = 5000;
    HOUSE* h = Site(owner);
    FinishHouse(h);
    // One short of the price; exactly 5000 is accepted below and leaves 0.
    TeamData[owner].cash = 4999;
    // Whole records are copied, so a change to any field of the house or the team is caught, not
    // just to cash.
    const HOUSE house = *h;
    const TeamRecord team = TeamData[owner];
    EXPECT_EQ(UpgradeHouse(h, 0), 0);
    EXPECT_EQ(std::memcmp(&house, h, sizeof house), 0);
    EXPECT_EQ(std::memcmp(&team, &TeamData[owner], sizeof team), 0);
    EXPECT_EQ(Feedback(), owner == MyTeam ? std::vector<int32_t>{294} : std::vector<int32_t>{});
    TeamData[owner].cash = 5000;
    // Three in stock against four needed: a shortage does not refuse the upgrade, it takes what
    // there is.
    TeamData[owner].stock[0] = 3;
    HOUSES[kType + 1].materials[0] = 4;
    EXPECT_EQ(UpgradeHouse(h, 0), 1);
    EXPECT_EQ(h->state, 5);
    EXPECT_EQ(h->fence, kFenceConstruct);
    EXPECT_EQ(TeamData[owner].cash, 0);
    EXPECT_EQ(TeamData[owner].stock[0], 0);
    EXPECT_EQ(UpgradeHouse(h, 0), 0);  // only from a complete house
  }
}

TEST_F(HousesTest, AnUpgradeRestoresTheOwnEstateStrengthOnARivalsEstate) {
  Computer(kTeamRed);
  HBlkList[block_].owner = kTeamBlue;
  HOUSE* h = Site(kTeamRed);
  FinishHouse(h);
  // Booked by hand, because the upgrade moves the house from the old type's count to the new
  // one's.
  ++TeamData[kTeamRed].completedByType[kType];
  h->state = 5;
  h->childKind = TENANTS[h->tenantType].childKinds[0];
  HOUSES[kType + 1].strengthOwn = 1300;
  LoopCounter = 40;
  Worker(h, 2000);  // the upgrade's 200 work in one day
  UpgradeHouses();
  EXPECT_EQ(h->type, kType + 1);
  EXPECT_EQ(h->state, 2);
  EXPECT_EQ(h->strength, 1300);
  // The estate still belongs to Blue, yet the upgrade gives the full 1300 and raises the maximum
  // from 750 with it.
  EXPECT_EQ(h->maxStrength, 1300);
  EXPECT_EQ(h->stamp, 40);
  EXPECT_EQ(h->upgraded, 1);
  EXPECT_EQ(h->flags2 & 0x400, 0x400);
  EXPECT_EQ(h->childKind, TENANTS[h->tenantType].childKinds[2]);
  EXPECT_EQ(TeamData[kTeamRed].housesByType[kType], 0);
  EXPECT_EQ(TeamData[kTeamRed].housesByType[kType + 1], 1);
  EXPECT_EQ(TeamData[kTeamRed].completedByType[kType + 1], 1);
  EXPECT_EQ(GameData.typeCount[kType + 1], 1);
  // A Waster of the council for the first level-2 house.
  int32_t wasters = 0;
  // The walk skips the head and stops before the last record, which has no successor; neither is
  // counted as a character.
  for (OPPN* r = OppnList->nextchar.get(); r && r->nextchar; r = r->nextchar.get())
    wasters += r->oppntype == kCharWaster && r->teamno == kTeamCouncil;
  EXPECT_EQ(wasters, 1);
}

TEST_F(HousesTest, TheFinishedPlotIsLaidOneTileAPass) {
  Computer(kTeamRed);
  HOUSE* h = Site(kTeamRed);
  FinishHouse(h);
  h->flags |= 0x80000;  // water seeping in
  // The plot has tiles 0 to 99, so only the last two remain: 98 is column 8 of the last row, at
  // (19, 20).
  h->tilesLaid = 98;
  BuildHouseTiles();
  EXPECT_EQ(Tile(19, 20), kBrushTile * kBrushFlooded + 2);
  BuildHouseTiles();
  EXPECT_EQ(h->tilesLaid, 100);
  EXPECT_EQ(h->flags & 0x40000, 0);
  // A pass of its own ends the laying: 100 means all laid, and the next call turns it into -1 and
  // sets the flooded flag.
  BuildHouseTiles();
  EXPECT_EQ(h->tilesLaid, -1);
  EXPECT_EQ(h->flags & 0x40000, 0x40000);  // flooded once the plot is laid
  // Lays the whole plot at once, including the first tile, which the passes from 98 on did not
  // reach.
  StampHouseTiles(h);
  EXPECT_EQ(Tile(11, 11), kBrushTile * kBrushFlooded + 2);
}

TEST_F(HousesTest, AFullYardStopsWorking) {
  Computer(kTeamRed);
  HOUSE* h = Site(kTeamRed, kHouseCement);
  FinishHouse(h);
  Worker(h, 40, true);
  Worker(h, 40, true);
  TeamRecord& team = TeamData[kTeamRed];
  team.capacity[kResourceCement] = 25;
  team.stock[kResourceCement] = 24;
  WorkInHouses();
  // Two workers of 40 make 80, so 8 work a day. At 24 of 25 there is still room, and 0x800 is set.
  EXPECT_EQ(team.yardWork[kResourceCement], 8);
  EXPECT_EQ(h->flags & 0x800, 0x800);
  team.stock[kResourceCement] = 25;
  WorkInHouses();
  // The day on which the yard is found full still adds its 8; the flag falls in the same pass.
  EXPECT_EQ(team.yardWork[kResourceCement], 16);
  EXPECT_EQ(h->flags & 0x800, 0);
  EXPECT_EQ(h->flags2 & 0x40000000, 0x40000000);
  h->picketTime = 3;
  WorkInHouses();
  EXPECT_EQ(team.yardWork[kResourceCement], 16);
  EXPECT_EQ(h->flags2 & 0x40000000, 0);
}

TEST_F(HousesTest, AFactoryWorksThroughItsQueueAndPaysPerBatch) {
  Computer(kTeamRed);
  HOUSE* h = Site(kTeamRed, kHouseGadget);
  FinishHouse(h);
  Worker(h, 100, true);  // 10 a day
  // At 10 a day an item of 15 is ready on the second day.
  PRODUCTS[kProductOven].workPerItem = 15;
  PRODUCTS[kProductOven].itemsPerBatch = 3;
  PRODUCTS[kProductOven].price = 250;
  TeamRecord& team = TeamData[kTeamRed];
  team.cash = 100;
  team.manufactureCount = 2;
  team.manufactureProduct[0] = kProductOven;
  team.manufactureQuantity[0] = 2;
  team.manufactureProduct[1] = kProductStill;
  team.manufactureQuantity[1] = 1;
  WorkInHouses();
  // A factory reuses site fields: workShown holds the product and childrenBorn the batches left.
  // Taking up the job removes it from the queue, so the next one moves to the front.
  EXPECT_EQ(h->workShown, kProductOven);
  EXPECT_EQ(h->childrenBorn, 2);
  EXPECT_EQ(team.manufactureCount, 1);
  EXPECT_EQ(team.manufactureProduct[0], kProductStill);
  EXPECT_EQ(h->work, 10);
  WorkInHouses();
  // 10 + 10 = 20 passes 15, so one batch of 3 is delivered and 100 - 250 = -150 is booked. The
  // surplus 5 is dropped, as work returns to 0.
  EXPECT_EQ(team.productStock[kProductOven], 3);
  EXPECT_EQ(team.cash, -150);  // booked even without the cash
  EXPECT_EQ(team.spending[0][kSpendManufacture], 250);
  EXPECT_EQ(h->childrenBorn, 1);
  EXPECT_EQ(h->work, 0);
  EXPECT_EQ(h->visited, 1);
}

}  // namespace
}  // namespace citytest
