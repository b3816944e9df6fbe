// A team's start-up in a small town: the triggers of a day, the starter taking a free estate,
// placing the headquarters with its brazier or looping back when there is no room, and bringing
// the people in with the team's behaviours and abode quotas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "behaviour/start_triggers.h"
#include "behaviour/subactions.h"
#include "city/level_tables.h"
#include "platform/random.h"
#include "tests/behaviour/mini_world.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

constexpr int32_t kRival = kTeamRed;  // TeamOrder [2]
constexpr int32_t kMissionStart = 100;
constexpr int32_t kHQ = kHouseHomebase1;

struct MaskCall {
  int32_t team, mask;
};
std::vector<MaskCall> MaskCalls;

class TeamStartTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedProfile_ = CurrAIProfile;
    CurrAIProfile = &DIFFICULTY[0];
    for (CharType& row : CHARACTERS) row.maxHtk = 50;
    MaskCalls.clear();
    TeamStartCalls.setAIMask = [](int32_t team, int32_t mask) { MaskCalls.push_back({team, mask}); };
    for (int32_t t = 0; t < kTeamCount; ++t) {
      TeamOrder[t] = t;
      TEAMS[static_cast<size_t>(t)].Active = t <= kTeamGreen;
      TEAMS[static_cast<size_t>(t)].Computer = t == kTeamCouncil;
    }
    MyTeam = kTeamGreen;
    Town();
  }
  void TearDown() override {
    CurrAIProfile = savedProfile_;
    MiniWorld::TearDown();
  }

  // Four blocks with room for a headquarters (one of them Blue's), one too small, and the
  // Council's block with its headquarters.
  void Town() {
    ResetWorld();
    Map(std::vector<std::string>(48, std::string(48, '.')));
    small_ = Block(1, 1, 8, 8);
    free_ = {Block(10, 1, 23, 14), Block(10, 16, 23, 29)};
    blue_ = Block(25, 1, 38, 14, kTeamBlue);
    const int32_t council = Block(25, 16, 38, 29, kTeamCouncil);
    (void)council;
    TeamData[kTeamCouncil].hq.set(AddHouse(kTeamCouncil, kHouseTownHall, 27, 18, 36, 27));
  }
  int32_t Block(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t owner = -1) {
    const int32_t b = AddBlock(x0, y0, x1, y1);
    HBlkList[b].owner = owner;
    HBlkList[b].area = (x1 - x0 - 1) * (y1 - y0 - 1);
    HBlkList[b].price = 1000;
    return b;
  }
  // The starters made today for the records of `level`.
  std::vector<OPPN*> Fire(int32_t level, int32_t day) {
    StartTriggers = FindLevelTriggers(level);
    GameTime = kMissionStart + day;
    LoopCounter = GameTime * 20;
    RunStartTriggers(kMissionStart);
    return Starters();
  }
  static std::vector<OPPN*> Starters() {
    std::vector<OPPN*> out;
    for (OPPN* p = OppnList->next.get(); p && p->next; p = p->next.get())
      if (p->id && p->oppntype == kCharDummy && p->main_prg.row() == PRG_Intelligence_prg) out.push_back(p);
    return out;
  }
  static std::vector<OPPN*> People(int32_t team, int32_t type) {
    std::vector<OPPN*> out;
    for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get())
      if (p->teamno == team && p->oppntype == type && !(p->flags2 & OF2_DESTRPART1)) out.push_back(p);
    return out;
  }
  static std::vector<HOUSE*> Headquarters(int32_t team) {
    std::vector<HOUSE*> out;
    for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
      if (h->owner == team && h->type == kHQ) out.push_back(h);
    return out;
  }
  // Runs sub-steps until every starter has gone, at most `limit`.
  void RunStarters(int32_t limit = 200) {
    for (int32_t i = 0; i < limit && !Starters().empty(); ++i) SubStep();
  }
  static int32_t Record(int32_t level, int32_t n) { return FindLevelTriggers(level) + n * kTriggerWords; }

  const AIProfile* savedProfile_ = nullptr;
  int32_t small_ = -1, blue_ = -1;
  std::vector<int32_t> free_;
};

TEST_F(TeamStartTest, ATriggerFiresOnItsOwnDayWithTheListItsTeamNeeds) {
  struct Case {
    int32_t level, day;
    bool blueActive;
    std::vector<int32_t> records;  // of the level, in firing order
    std::vector<int32_t> teams;
    std::vector<bool> peopleOnly;
  };
  const std::vector<Case> cases = {
      {4, 9, false, {}, {}, {}},
      {4, 10, false, {0}, {kRival}, {false}},
      {4, 11, false, {}, {}, {}},
      {5, 1, false, {0}, {kTeamBlue}, {false}},
      {5, 1, true, {0}, {kTeamBlue}, {true}},       // an active team gets its people only
      {10, 1, false, {0, 1}, {kRival, kTeamBlue}, {true, true}},  // nobody wanted
      {22, 360, false, {1}, {kTeamYellow}, {false}},
      {22, 361, false, {}, {}, {}},
      {1, 1, false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " day " << c.day);
    Town();
    TEAMS[kTeamBlue].Active = c.blueActive;
    std::vector<OPPN*> made = Fire(c.level, c.day);
    ASSERT_EQ(made.size(), c.records.size());
    // Each starter is linked at the head: the last made comes first.
    for (size_t i = 0; i < made.size(); ++i) {
      const OPPN* p = made[made.size() - 1 - i];
      EXPECT_EQ(p->taskcount, Record(c.level, c.records[i]));
      EXPECT_EQ(p->teamno, c.teams[i]);
      EXPECT_EQ(p->subactionLoop, c.peopleOnly[i] ? ListTeamStartPeople : ListTeamStart);
      EXPECT_EQ(p->gfx, 0u);  // never drawn
    }
  }
}

TEST_F(TeamStartTest, ASavedTriggerIndexOffTheTableOrOffARecordFiresNothing) {
  const int32_t first = FindLevelTriggers(4);
  for (int32_t at : {-1, 0, 1, first - 1, first + 1, first + kTriggerWords - 1,
                     StartTriggerTableWords - 2, StartTriggerTableWords, 1 << 30}) {
    SCOPED_TRACE(at);
    StartTriggers = at;
    GameTime = kMissionStart + 10;
    RunStartTriggers(kMissionStart);
    EXPECT_TRUE(Starters().empty());
  }
  EXPECT_TRUE(IsTriggerRecord(first));
  EXPECT_FALSE(IsTriggerRecord(first - 2));  // the level's marker
  EXPECT_TRUE(IsTriggerRunStart(first - 2));
}

TEST_F(TeamStartTest, TheStarterDrawsAmongTheFreeBlocksInIndexOrderAndClaimsIt) {
  std::vector<int32_t> seen;
  for (uint32_t draw = 1; draw <= 12; ++draw) {
    const uint32_t seed = draw * 0x9E3779B1u;
    SCOPED_TRACE(seed);
    Town();
    OPPN* starter = Fire(4, 10).at(0);
    RndSeed = seed;
    SubStep();
    RndSeed = seed;
    const int32_t want = free_[SyncRandom(static_cast<uint32_t>(free_.size()))];
    EXPECT_EQ(starter->experience, want);
    EXPECT_EQ(HBlkList[want].owner, kRival);
    EXPECT_EQ(TeamData[kRival].cash, -HBlkList[want].price);
    EXPECT_EQ(HBlkList[small_].owner, -1);
    EXPECT_EQ(HBlkList[blue_].owner, kTeamBlue);
    seen.push_back(want);
  }
  EXPECT_NE(std::count(seen.begin(), seen.end(), free_[0]), 0);
  EXPECT_NE(std::count(seen.begin(), seen.end(), free_[1]), 0);

  // Without a free block big enough it keeps none.
  Town();
  for (int32_t b : free_) HBlkList[b].owner = kTeamBlue;
  OPPN* starter = Fire(4, 10).at(0);
  SubStep();
  EXPECT_EQ(starter->experience, -1);
}

TEST_F(TeamStartTest, TheHeadquartersStandsInTheFarCornerAndTheTeamIsInPlay) {
  Fire(4, 10);
  RunStarters();
  const std::vector<HOUSE*> hqs = Headquarters(kRival);
  ASSERT_EQ(hqs.size(), 1u);
  const HOUSE* hq = hqs[0];
  const HBlk& block = HBlkList[hq->hblk];
  const HouseType& type = HOUSES[kHQ];
  EXPECT_TRUE(hq->hblk == free_[0] || hq->hblk == free_[1]);
  EXPECT_EQ(hq->plotX, block.rect.x1 - 1);
  EXPECT_EQ(hq->plotY, block.rect.y1 - 1);
  EXPECT_EQ(hq->x, hq->plotX - 3);
  EXPECT_EQ(hq->y, hq->plotY - 3);
  EXPECT_EQ(hq->plotW1, type.width + 5);
  EXPECT_EQ(hq->plotD1, type.depth + 5);
  EXPECT_EQ(hq->facing, 1);
  EXPECT_EQ(TeamData[kRival].hq.get(), hq);
  EXPECT_EQ(TeamData[kRival].hqBlock, hq->hblk);
  EXPECT_TRUE(TEAMS[kRival].Active);
  EXPECT_TRUE(TEAMS[kRival].Computer);

  // The claim was booked before the record was made afresh: the counts are those of a recount,
  // and the cash is the starting cash.
  int32_t estates = 0, area = 0;
  for (int32_t b = 0; b < NumHBlks; ++b)
    if (HBlkList[b].owner == kRival) {
      ++estates;
      area += HBlkList[b].area;
    }
  EXPECT_EQ(estates, 1);
  EXPECT_EQ(TeamData[kRival].estates, estates);
  EXPECT_EQ(TeamData[kRival].estateArea, area);
  EXPECT_EQ(TeamData[kRival].cash, DIFFICULTY[0].startCash);

  // One brazier, and the two workers from the Council's headquarters on their way to it.
  EXPECT_EQ(People(kRival, kCharBrazier).size(), 1u);
  const std::vector<OPPN*> workers = People(kRival, kCharWorker);
  ASSERT_EQ(workers.size(), 2u);
  const HOUSE* council = TeamData[kTeamCouncil].hq.get();
  for (const OPPN* w : workers) {
    EXPECT_EQ(w->destSite.get(), hq);
    EXPECT_GE(w->xpos >> 4, council->plotX - council->plotW1);
    EXPECT_LE(w->xpos >> 4, council->plotX);
  }
  ASSERT_EQ(MaskCalls.size(), 1u);
  EXPECT_EQ(MaskCalls[0].team, kRival);
  EXPECT_EQ(MaskCalls[0].mask, -1);
}

TEST_F(TeamStartTest, ASecondStarterForTheTeamIsKilledBeforeItPlaces) {
  Fire(4, 10);
  RunStartTriggers(kMissionStart);  // the same record again: a second starter of the day
  ASSERT_EQ(Starters().size(), 2u);
  RunStarters();
  EXPECT_EQ(Headquarters(kRival).size(), 1u);
  EXPECT_EQ(People(kRival, kCharBrazier).size(), 1u);
  EXPECT_EQ(People(kRival, kCharWorker).size(), 2u);
  EXPECT_EQ(MaskCalls.size(), 1u);  // only the first brought people
}

// FindBuildPlot's answers, in turn: -1 while `misses` lasts, then the block with its own plot.
int32_t Misses = 0, PlotBlock = -1, PlotCalls = 0;
int32_t FakeFindBuildPlot(HousePlot* plot, int32_t team, int32_t block) {
  ++PlotCalls;
  EXPECT_EQ(team, 0);
  EXPECT_EQ(block, 0);
  if (Misses > 0) {
    --Misses;
    return -1;
  }
  plot->x = 21;
  plot->y = 26;
  return PlotBlock;
}

TEST_F(TeamStartTest, WithoutAFreeBlockFindBuildPlotChoosesAndFailingThatTheStarterLoopsBack) {
  for (int32_t b : free_) HBlkList[b].owner = kTeamBlue;
  HBlkList[free_[1]].owner = -1;
  AddHouse(kTeamBlue, kHouseTownHall, 11, 17, 14, 20);  // a house in it: not the starter's own
  TeamStartCalls.findBuildPlot = FakeFindBuildPlot;
  Misses = 2;
  PlotBlock = free_[1];
  PlotCalls = 0;
  OPPN* starter = Fire(4, 10).at(0);
  std::vector<int32_t> codes;
  for (int32_t i = 0; i < 60 && !Ended(starter); ++i) {
    SubStep();
    if (!Ended(starter) && (codes.empty() || codes.back() != starter->subaction)) codes.push_back(starter->subaction);
  }
  // Twice back to the estate search and its delay before the third look finds the plot (the
  // jump runs the search in the same call, so a sub-step never ends in sat2PlaceHQ).
  EXPECT_EQ(PlotCalls, 3);
  EXPECT_EQ(codes, (std::vector<int32_t>{sat2FindFreeEstate, sat2Delay, sat2FindFreeEstate, sat2Delay,
                                         sat2FindFreeEstate, sat2Delay}));
  const std::vector<HOUSE*> hqs = Headquarters(kRival);
  ASSERT_EQ(hqs.size(), 1u);
  // The plot FindBuildPlot fitted is kept.
  EXPECT_EQ(hqs[0]->plotX, 21);
  EXPECT_EQ(hqs[0]->plotY, 26);
}

TEST_F(TeamStartTest, AnActiveTeamGetsWhatItLacksOfEachTypeAndItsQuotas) {
  TEAMS[kTeamBlue].Active = 1;
  TEAMS[kTeamBlue].Computer = 1;
  HOUSE* hq = AddHouse(kTeamBlue, kHQ, 26, 2, 37, 13);
  TeamData[kTeamBlue].hq.set(hq);
  for (int32_t i = 0; i < 3; ++i) CreatePerson(kCharWorker, kTeamBlue, 30, 10);
  CreatePerson(kCharGangster, kTeamBlue, 30, 10);
  CreatePerson(kCharGangster, kTeamBlue, 30, 10);
  for (int32_t i = 0; i < kTriggerQuotaTypes; ++i)
    TeamData[kTeamBlue].abodeQuota[i] = TeamData[kTeamBlue].abodeQuota2[i] = 7;

  // Level 5 wants 6 Workers, 2 Fixers and 1 Gangster, Hoods 1/3 and Nutter 1/3.
  Fire(5, 1);
  RunStarters();
  EXPECT_EQ(People(kTeamBlue, kCharWorker).size(), 6u);
  EXPECT_EQ(People(kTeamBlue, kCharFixer).size(), 2u);
  EXPECT_EQ(People(kTeamBlue, kCharGangster).size(), 2u);  // it had more than wanted
  for (const OPPN* f : People(kTeamBlue, kCharFixer)) EXPECT_EQ(f->destSite.get(), hq);
  const std::vector<int32_t> minimum(TeamData[kTeamBlue].abodeQuota, TeamData[kTeamBlue].abodeQuota + 6);
  const std::vector<int32_t> target(TeamData[kTeamBlue].abodeQuota2, TeamData[kTeamBlue].abodeQuota2 + 6);
  EXPECT_EQ(minimum, (std::vector<int32_t>{1, 7, 7, 7, 1, 7}));
  EXPECT_EQ(target, (std::vector<int32_t>{3, 7, 7, 7, 3, 7}));
  EXPECT_EQ(Headquarters(kTeamBlue).size(), 1u);  // no second headquarters

  // Level 10's second record leaves only NewFixer to the opponent.
  MaskCalls.clear();
  Fire(10, 1);
  RunStarters();
  ASSERT_EQ(MaskCalls.size(), 2u);
  for (const MaskCall& m : MaskCalls) EXPECT_EQ(m.mask, m.team == kTeamBlue ? 512 : -1) << m.team;
  EXPECT_NE(MaskCalls[0].team, MaskCalls[1].team);

  // A starter whose record index is damaged does nothing.
  MaskCalls.clear();
  OPPN* stray = SpawnTeamChar(kTeamBlue, ListTeamStartPeople, 0, 0);
  stray->taskcount = Record(5, 0) + 3;
  RunStarters();
  EXPECT_TRUE(Ended(stray));
  EXPECT_TRUE(MaskCalls.empty());
  EXPECT_EQ(People(kTeamBlue, kCharWorker).size(), 6u);
}

TEST_F(TeamStartTest, TheOptionalTriggerFunctionsSetTheirAbodeQuotas) {
  struct Case {
    void (*fn)(int32_t);
    std::vector<int32_t> minimum, target;
  };
  for (const Case& c : std::vector<Case>{{TriggerHoods, {1, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}},
                                         {TriggerPriestGhost, {0, 1, 1, 0, 0, 0}, {0, 3, 3, 0, 0, 0}},
                                         {TriggerHooker, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 3, 0, 0}}}) {
    std::memset(TeamData[kRival].abodeQuota, 0, 12);
    c.fn(Record(4, 0));
    c.fn(Record(4, 0) + 1);  // off a record: nothing
    EXPECT_EQ(std::vector<int32_t>(TeamData[kRival].abodeQuota, TeamData[kRival].abodeQuota + 6), c.minimum);
    EXPECT_EQ(std::vector<int32_t>(TeamData[kRival].abodeQuota2, TeamData[kRival].abodeQuota2 + 6), c.target);
  }
}

}  // namespace
}  // namespace behaviourtest
