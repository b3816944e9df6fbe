// A house's life through the headless runner on the first level, driven by the commands the
// player's screens send: an estate bought beside the headquarters' (whose plot fills its own), a
// Diner placed on it, built by the player's workers sent there, then sold to the Council.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/headless_runner.h"
#include "city/build_plots.h"
#include "city/tenants.h"
#include "game/missions.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "tests/city/level_fixture.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace citytest {
namespace {

constexpr int32_t kStepsPerDay = 20;
constexpr int32_t kBuildDays = 150;           // a ceiling: six workers need about fifty
constexpr int32_t kSoldToCouncil = 0x100000;  // HOUSE.flags2

uint16_t Word(int32_t v) { return static_cast<uint16_t>(v); }

std::vector<uint16_t> HouseWords(const HOUSE* h) {
  HouseRef r;
  r.set(h);
  return {Word(static_cast<int32_t>(r.slot())), Word(h->id)};
}

// The first unowned estate.
int32_t FreeEstate() {
  for (int32_t b = 0; b < NumHBlks; ++b)
    if (HBlkList[b].owner < 0) return b;
  return -1;
}

// A Diner's smallest plot inside the block, facing +y, the building in its middle, as the estate
// agent would offer it: its front corner as far +x and +y as the ground allows.
bool DinerPlotOn(int32_t block, HousePlot* plot) {
  const HouseType& t = HOUSES[kHouseDiner1];
  const int32_t w = t.width + t.plotMarginX + 4, d = t.depth + t.plotMarginY + 4;
  *plot = HousePlot{};
  plot->type = kHouseDiner1;
  plot->facing = 1;
  plot->width = t.width;
  plot->depth = t.depth;
  plot->plotW1 = w - 1;
  plot->plotD1 = d - 1;
  plot->marginX = (w - t.width) / 2;
  plot->marginY = (d - t.depth) / 2;
  const HBlkRect& r = HBlkList[block].rect;
  for (int32_t y = r.y1 - 1; y - plot->plotD1 > r.y0; --y)
    for (int32_t x = r.x1 - 1; x - plot->plotW1 > r.x0; --x)
      if (CanPlaceRect(plot, x, y)) {
        plot->x = x;
        plot->y = y;
        return true;
      }
  return false;
}

std::vector<uint16_t> PlaceWords(int32_t team, const HousePlot& plot) {
  std::vector<uint16_t> words{655, Word(team)};
  const int32_t* v = &plot.type;
  for (int32_t i = 0; i < 16; ++i) words.push_back(Word(v[i]));
  return words;
}

// Move of every worker of the team to the house's door tile, walking.
std::vector<uint16_t> SendWorkers(int32_t team, const HOUSE* h) {
  std::vector<uint16_t> words{552};
  for (uint16_t v : HouseWords(h)) words.push_back(v);
  for (int32_t v : {h->doorX * 16 + 8, h->doorY * 16 + 8, 0}) words.push_back(Word(v));
  for (OPPN* p = OppnList->nextworker.get(); p && p->nextworker; p = p->nextworker.get())
    if (p->teamno == team) {
      words.push_back(Word(p->id));
      words.push_back(Word(static_cast<int32_t>(OppnSlot(p))));
    }
  words.push_back(0);
  return words;
}

HOUSE* NewestOfType(int32_t type) {
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
    if (h->type == type) return h;
  return nullptr;
}

// What the checks compare.
struct Counts {
  int32_t cash, byType, completeByType, complete, sites, sold, councilByType;
  bool operator==(const Counts&) const = default;
};
Counts CountsNow(int32_t team) {
  const TeamRecord& r = TeamData[team];
  return {r.cash,  r.housesByType[kHouseDiner1], r.completedByType[kHouseDiner1], r.completeHouses,
          r.sites, r.housesSold,                 TeamData[kTeamCouncil].housesByType[kHouseDiner1]};
}

// Writes the command now and runs until the game has executed it; false when it never ran.
bool Issue(HeadlessRunner& runner, std::vector<uint16_t> words) {
  constexpr int32_t kCeiling = 100;  // steps
  const uint16_t code = words[0];
  const size_t logged = runner.CommandLog().size();
  runner.Script({ScriptedCommand{SyncCount.load(), std::move(words)}});
  for (int32_t i = 0; i < kCeiling; ++i) {
    if (!runner.RunSteps(1)) return false;
    const std::vector<ExecutedCommand>& log = runner.CommandLog();
    for (size_t at = logged; at < log.size(); ++at)
      if (log[at].code == code) return true;
  }
  return false;
}

struct LifeRun {
  std::vector<DayHash> hashes;
  StateSnapshot end;
};

class HouseRunTest : public LevelTest {
 protected:
  // A Diner placed on a second estate and built by the team's workers, each stage checked on
  // the way; none when a stage failed.
  HOUSE* BuildDiner(HeadlessRunner& runner, int32_t team) {
    // The headquarters' plot takes all of its estate: a second estate first.
    const int32_t block = FreeEstate();
    EXPECT_GE(block, 0);
    if (block < 0) return nullptr;
    Counts before = CountsNow(team);
    EXPECT_TRUE(Issue(runner, {705, Word(team), Word(block)}));
    EXPECT_EQ(HBlkList[block].owner, team);
    EXPECT_EQ(TeamData[team].cash, before.cash - HBlkList[block].price);

    HousePlot plot;
    EXPECT_TRUE(DinerPlotOn(block, &plot));
    before = CountsNow(team);
    EXPECT_TRUE(Issue(runner, PlaceWords(team, plot)));
    HOUSE* diner = NewestOfType(kHouseDiner1);
    EXPECT_NE(diner, nullptr);
    if (!diner) return nullptr;
    EXPECT_EQ(diner->owner, team);
    EXPECT_EQ(diner->state, 0);
    EXPECT_EQ(diner->fence, kFenceSite);
    EXPECT_EQ(diner->hblk, block);
    EXPECT_EQ(diner->plotX, plot.x);
    EXPECT_EQ(diner->plotY, plot.y);
    Counts placed = before;
    placed.cash -= HOUSES[kHouseDiner1].siteValue;  // the type's price on the team's own estate
    ++placed.byType;
    ++placed.sites;
    EXPECT_EQ(CountsNow(team), placed);

    // Built by the workers alone: no money is spent on it, the materials come from the stock.
    EXPECT_TRUE(Issue(runner, SendWorkers(team, diner)));
    for (int32_t day = 0; day < kBuildDays && diner->state != kHouseComplete; ++day)
      EXPECT_TRUE(runner.RunSteps(kStepsPerDay));
    EXPECT_EQ(diner->state, kHouseComplete);
    Counts built = placed;
    ++built.completeByType;
    ++built.complete;
    --built.sites;
    EXPECT_EQ(CountsNow(team), built);
    EXPECT_EQ(diner->owner, team);
    return diner->state == kHouseComplete ? diner : nullptr;
  }

  // The whole life; each stage checked on the way.
  LifeRun BuildAndSell() {
    HeadlessRunner runner({.level = 0});
    const int32_t team = MyTeam;
    const Counts start = CountsNow(team);
    HOUSE* diner = BuildDiner(runner, team);
    if (!diner) return {};
    Counts built = CountsNow(team);
    EXPECT_EQ(built.complete, start.complete + 1);

    // Sold: the rent rate when positive, the house the Council's from this day.
    const int32_t rate = HouseRentRate(diner);
    EXPECT_TRUE(Issue(runner, {580, HouseWords(diner)[0], HouseWords(diner)[1]}));
    EXPECT_EQ(diner->owner, kTeamCouncil);
    EXPECT_EQ(diner->saleDay, GameTime);
    EXPECT_NE(diner->flags2 & kSoldToCouncil, 0);
    Counts sold = built;
    sold.cash += rate > 0 ? rate : 0;
    --sold.byType;
    --sold.completeByType;
    --sold.complete;
    ++sold.sold;
    ++sold.councilByType;
    EXPECT_EQ(CountsNow(team), sold);

    std::vector<uint16_t> codes;
    for (const ExecutedCommand& c : runner.CommandLog())
      if (c.code != 833) codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<uint16_t>{705, 655, 552, 580}));
    EXPECT_TRUE(runner.RunSteps(kStepsPerDay));
    EXPECT_EQ(ErrorFlag.load(), 0);
    return {runner.DayHashes(), TakeStateSnapshot()};
  }

  // The first level's goal: the Diner let, its tenant producing Workers, met once the child's
  // progress passes 5 days.
  LifeRun LetAndProduce() {
    constexpr int32_t kGoalDays = 40;  // a ceiling: six days of calm do
    HeadlessRunner runner({.level = 0});
    const int32_t team = MyTeam;
    HOUSE* diner = BuildDiner(runner, team);
    if (!diner) return {};
    const std::vector<uint16_t> at = HouseWords(diner);
    EXPECT_TRUE(Issue(runner, {630, at[0], at[1], Word(kTenantLevel1A), 1, 1}));
    EXPECT_EQ(diner->tenantType, kTenantLevel1A);
    EXPECT_NE(diner->flags & kHouseLet, 0);
    EXPECT_EQ(CheckMissionGoal(team, 0), 0);
    EXPECT_TRUE(Issue(runner, {576, at[0], at[1], Word(kCadetWorkers)}));
    EXPECT_EQ(diner->childKind, kCadetWorkers);
    int32_t metAt = -1;
    for (int32_t day = 0; day < kGoalDays && metAt < 0; ++day) {
      EXPECT_TRUE(runner.RunSteps(kStepsPerDay));
      if (CheckMissionGoal(team, 0)) {
        metAt = diner->childProgress;
      } else {
        EXPECT_LE(diner->childProgress, 5);
      }
    }
    EXPECT_EQ(metAt, 6) << "met on the day the progress passes 5";
    EXPECT_EQ(ErrorFlag.load(), 0);
    return {runner.DayHashes(), TakeStateSnapshot()};
  }
};

TEST_F(HouseRunTest, ALetDinerProducingWorkersMeetsTheFirstGoalAndTwoRunsAgree) {
  const LifeRun first = LetAndProduce();
  if (HasFailure()) return;
  const LifeRun second = LetAndProduce();
  EXPECT_FALSE(first.hashes.empty());
  EXPECT_EQ(first.hashes, second.hashes);
  EXPECT_EQ(DiffSnapshots(first.end, second.end), "");
}

TEST_F(HouseRunTest, ADinerIsPlacedBuiltBySixWorkersAndSoldAndTwoRunsAgree) {
  const LifeRun first = BuildAndSell();
  if (HasFailure()) return;
  const LifeRun second = BuildAndSell();
  EXPECT_FALSE(first.hashes.empty());
  EXPECT_EQ(first.hashes, second.hashes);
  EXPECT_EQ(DiffSnapshots(first.end, second.end), "");
}

}  // namespace
}  // namespace citytest
