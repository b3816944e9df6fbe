// The daily checks of estates and characters on a MiniWorld town: the Council's two pavers, tired
// builders, rising zombies and sold houses taken down.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "behaviour/action_lists.h"
#include "city/daily_checks.h"
#include "city/estates.h"
#include "platform/spfx_types.h"
#include "tests/city/daily_fixture.h"
#include "world/oppn.h"
#include "world/tube_sites.h"

namespace citytest {
namespace {

using Cell = std::pair<int32_t, int32_t>;

class PaverTest : public DailyTest {
 protected:
  // Runs the check until the paver heads home, each time with the paver arrived at its cell;
  // the cells it was sent to, in order. `moveAt`: the arrival whose destination had moved.
  std::vector<Cell> Pave(void (*check)(), OppnRef HBlk::*worker, int32_t moveAt = -1) {
    std::vector<Cell> cells;
    check();
    for (int32_t i = 0; i < 2000; ++i) {
      OPPN* p = (HBlkList[blockA].*worker).get();
      if (!p || p->subactionList == ListWalkAway) break;
      cells.push_back({p->DestnX >> 4, p->DestnY >> 4});
      p->flags |= 0x80;
      p->activity = 15;
      p->sqf_destmoved = i == moveAt ? 1 : 0;
      check();
    }
    return cells;
  }
};

TEST_F(PaverTest, OneCouncilWorkerPavesTheBorderCellByCellWithCornersAtTheCorners) {
  HBlk& b = HBlkList[blockA];
  b.borderState = 1;
  b.pavingCount = 0;
  b.variant = 1;
  Overlay(18, 5) = static_cast<uint16_t>(5 * FindSpfxRow(kTubeFoundationCode));
  AddTube(18, 5, 0);
  TubeList[NumTubeSites - 1].active = 0;
  MapFlags[10 * MapWidth + 5] |= kMapBuilt;  // laid already: passed over

  const std::vector<Cell> cells = Pave(Chk_HBlkWorkers, &HBlk::pavingWorker, 3);

  OPPN* paver = First(kTeamCouncil, kCharWorker);
  ASSERT_NE(paver, nullptr);
  EXPECT_EQ(Count(kTeamCouncil, kCharWorker), 1);
  EXPECT_EQ(paver->tool, kToolJack);
  EXPECT_EQ(paver->subactionList, ListWalkAway);
  EXPECT_EQ(paver->destSite.get(), townHall);
  EXPECT_EQ(b.borderState, 2);
  EXPECT_EQ(b.pavingCount, -1);
  // Up x = 18, back along y = 10, down x = 1, along y = 1; the moved cell twice, the laid one never.
  ASSERT_GE(cells.size(), 5u);
  EXPECT_EQ(cells[0], Cell(18, 2));
  EXPECT_EQ(cells[3], cells[4]) << "a moved destination is tried again";
  EXPECT_EQ(cells.size(), 2u * 9 + 2 * 17 - 1 + 1);
  EXPECT_EQ(cells.back(), Cell(18, 1));
  EXPECT_EQ(std::count(cells.begin(), cells.end(), Cell(5, 10)), 0);
  EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()).size(), cells.size() - 1);
  for (const Cell& c : cells)
    EXPECT_NE(MapFlags[c.second * MapWidth + c.first] & kMapBuilt, 0) << c.first << "," << c.second;
  const Cell corners[4] = {{18, 1}, {18, 10}, {1, 10}, {1, 1}};
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(Tile(corners[i].first, corners[i].second), RingTile(1, i)) << i;
  for (int32_t y = 2; y < 10; ++y) {
    const int32_t t = Tile(18, y);
    EXPECT_TRUE(t >= RingTile(1, 4) && t <= RingTile(1, 7)) << y;
  }
  EXPECT_EQ(Overlay(18, 5), 5 * FindSpfxRow(kTubeFoundationCode) + 10);
  EXPECT_EQ(TubeList[NumTubeSites - 1].active, 1);

  // Done: no paver comes again.
  Chk_HBlkWorkers();
  EXPECT_EQ(Count(kTeamCouncil, kCharWorker), 1);
}

TEST_F(PaverTest, TheRoadPaverLaysTheRoadInRowsOfThreeSkippingPavedAndOffMapCells) {
  // A block at the map's top left edge: the strips before x0 and y0 lie off the map.
  std::vector<std::string> rows(16, std::string(20, '='));
  for (int32_t y = 1; y <= 6; ++y)
    for (int32_t x = 1; x <= 8; ++x) rows[y][x] = (x == 1 || x == 8 || y == 1 || y == 6) ? '-' : '.';
  Map(rows);
  ResetWorld();
  Map(rows);
  blockA = AddBlock(1, 1, 8, 6);
  townHall = AddHouse(kTeamCouncil, kHouseTownHall, 12, 10, 15, 13);
  TeamData[kTeamCouncil].hq.set(townHall);
  HBlk& b = HBlkList[blockA];
  b.borderState = 2;
  b.roadCount = 0;
  MapFlags[2 * MapWidth + 10] |= kMapBuilt;  // laid already
  Overlay(9, 3) = static_cast<uint16_t>(kOverlayCode + 77);

  const std::vector<Cell> cells = Pave(Chk_HBlkWorkers2, &HBlk::roadWorker);

  ASSERT_GE(cells.size(), 7u);
  // The strip beyond x1 from y0: out along the row, back along the next.
  const Cell first[] = {{9, 1}, {10, 1}, {11, 1}, {11, 2}, {9, 2}, {9, 3}, {10, 3}};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(cells[i], first[i]) << i;
  for (const Cell& c : cells) {
    EXPECT_TRUE(c.first >= 0 && c.second >= 0 && c.first < MapWidth && c.second < MapHeight);
    EXPECT_NE(MapFlags[c.second * MapWidth + c.first] & kMapBuilt, 0);
    EXPECT_FALSE(c.first >= 1 && c.first <= 8 && c.second >= 1 && c.second <= 6) << "inside";
  }
  // Beyond x1 and y1 (each with its corner) 3 x 9 cells each; before x0 and y0 only the map's
  // first column and row, 7 and 11 cells; less the one laid.
  EXPECT_EQ(cells.size(), 27u + 27 + 7 + 11 - 1);
  EXPECT_EQ(Tile(9, 3), 77);
  EXPECT_EQ(Tile(9, 1), BrushTile(9, 9, 1));
  EXPECT_EQ(b.roadCount, -1);
  EXPECT_EQ(b.borderState, 2);
}

TEST_F(DailyTest, AFadingCounterOrAMissingHeadquartersEndsNoWorse) {
  HBlk& b = HBlkList[blockA];
  b.borderState = 1;
  b.pavingCount = 100000;  // past the border
  Chk_HBlkWorkers();
  EXPECT_EQ(b.pavingCount, -1);
  EXPECT_EQ(b.borderState, 2);
  TeamData[kTeamCouncil].hq.set(nullptr);
  b.roadCount = 0;
  Chk_HBlkWorkers2();
  EXPECT_EQ(Count(kTeamCouncil, kCharWorker), 1) << "only the first came";
}

TEST_F(DailyTest, FatigueSlowsTiresAndSendsHumanBuildersToRest) {
  struct Case {
    const char* name;
    bool human, onSite;
    int32_t htk, wear;
    int32_t htkAfter, speed;
    bool rests;
  };
  const Case cases[] = {
      {"fresh builder", true, true, 40, 2, 38, 3, false},
      {"tired builder slows", true, true, 25, 2, 23, 1, false},
      {"worn below the rest mark", true, true, 11, 2, 9, 1, true},
      {"wear never below one", true, true, 3, 10, 1, 1, true},
      {"computer builder", false, true, 11, 2, 11, 3, false},
      {"off the site", true, false, 11, 2, 11, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Town();
    CHARACTERS[kCharWorker].tiredThreshold = 30;
    CHARACTERS[kCharWorker].retreatThreshold = 10;
    CHARACTERS[kCharWorker].normalSpeed = 3;
    CHARACTERS[kCharWorker].slowSpeed = 2;
    TOOLS[kToolDrill].tiredValue = c.wear;
    if (!c.human) Computer(kTeamGreen);
    HOUSE* site = houses[0];
    site->state = 0;
    OPPN* w = CreatePerson(kCharWorker, kTeamGreen, 4, 4);
    w->tool = kToolDrill;
    w->htk = c.htk;
    w->flags |= 0x80;
    w->currSite.set(site);
    if (c.onSite) w->flags2 |= 0x20;
    TeamData[kTeamGreen].hq.set(houses[2]);
    if (c.htk < 30) w->htk = c.htk;
    Chk_WorkerFatigue();
    EXPECT_EQ(w->htk, c.htkAfter);
    EXPECT_EQ(w->movespeed, c.htk < 30 ? 1 : 3);
    EXPECT_EQ(w->subactionList == ListGoIn, c.rests);
    EXPECT_EQ(w->oppnmesstoken == 370, c.rests);
    if (c.rests) EXPECT_EQ(w->destSite.get(), houses[2]);
  }
}

TEST_F(DailyTest, ZombiesRiseEveryFourthDayForAHundredDays) {
  HBlk& b = HBlkList[blockA];
  b.zombieDay = 1001;
  b.zombieX = 8 * 16 + 8;
  b.zombieY = 5 * 16 + 8;
  int32_t risen = 0;
  for (GameTime = 1001; GameTime <= 1140; ++GameTime) {
    const int32_t before = Count(kTeamCouncil, kCharZombie);
    Chk_ZombieRising();
    const int32_t now = Count(kTeamCouncil, kCharZombie);
    EXPECT_EQ(now - before, GameTime <= 1101 && GameTime % 4 == 0 ? 1 : 0) << GameTime;
    risen = now;
  }
  EXPECT_EQ(risen, 25);
  EXPECT_EQ(b.zombieDay, 0);
  OPPN* z = First(kTeamCouncil, kCharZombie);
  EXPECT_EQ(z->subactionList, ListRoamBlock);
  EXPECT_EQ(z->taskcount, blockA);

  b.zombieDay = GameTime;
  b.zombieX = -400;
  GameTime += 4 - GameTime % 4;
  Chk_ZombieRising();
  EXPECT_EQ(Count(kTeamCouncil, kCharZombie), 25) << "a point off the map raises none";
}

TEST_F(DailyTest, ASoldCouncilHouseIsTakenDownByOneFixer) {
  HOUSE* sold = houses[1];
  sold->owner = kTeamCouncil;
  sold->flags2 |= 0x100000;
  sold->saleDay = GameTime - SellTimeToRemove;
  Chk_SoldHouses();
  EXPECT_EQ(Count(kTeamCouncil, kCharFixer), 0) << "not yet long enough";
  ++GameTime;
  Chk_SoldHouses();
  OPPN* fixer = First(kTeamCouncil, kCharFixer);
  ASSERT_NE(fixer, nullptr);
  EXPECT_EQ(HBlkList[blockA].removalWorker.get(), fixer);
  EXPECT_EQ(fixer->subactionList, ListDemolish);
  EXPECT_EQ(fixer->targetSite.get(), sold);
  EXPECT_EQ(fixer->DestnX, 16 * sold->doorX + 8 + 16);
  EXPECT_EQ(fixer->DestnY, 16 * sold->doorY + 8);
  Chk_SoldHouses();
  EXPECT_EQ(Count(kTeamCouncil, kCharFixer), 1) << "one at a time";
}

}  // namespace
}  // namespace citytest
