// Teams that the levels of the first map bring in later, through the headless runner: the rival
// of level 4 on day 10, level 5's team on day 1, nobody on levels 1 to 3, and the demo's gangs
// getting their people on days 1, 5, 10 and 15. Each run twice comes out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "app/headless_runner.h"
#include "city/level_tables.h"
#include "game/missions.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "tests/city/level_fixture.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace citytest {
namespace {

constexpr int32_t kStepsPerDay = 20;

// What one team has at the end of a day.
struct TeamDay {
  int32_t estates = 0, headquarters = 0;
  std::array<int32_t, kCharTypeCount> persons{};
  bool active = false;
  bool operator==(const TeamDay&) const = default;
};
using Day = std::array<TeamDay, kTeamCount>;

Day Look() {
  Day day;
  for (int32_t t = 0; t < kTeamCount; ++t) day[t].active = TEAMS[static_cast<size_t>(t)].Active != 0;
  for (int32_t b = 0; b < NumHBlks; ++b)
    if (HBlkList[b].owner >= 0 && HBlkList[b].owner < kTeamCount) ++day[HBlkList[b].owner].estates;
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get())
    if (h->type == kHouseHomebase1 && h->owner >= 0 && h->owner < kTeamCount) ++day[h->owner].headquarters;
  for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get())
    if (p->teamno >= 0 && p->teamno < kTeamCount && p->oppntype >= 0 && p->oppntype < kCharTypeCount &&
        !(p->flags2 & OF2_DESTRPART1))
      ++day[p->teamno].persons[static_cast<size_t>(p->oppntype)];
  return day;
}

struct TeamRun {
  std::vector<Day> days;
  std::vector<DayHash> hashes;
  std::array<int32_t, kTeamCount> order{};
};

// Runs `days` days of the set-up, looking at the teams after each; `during` runs at every day's
// end too.
TeamRun RunDays(const HeadlessSetup& setup, int32_t days, const std::function<void(int32_t)>& during = {}) {
  TeamRun run;
  HeadlessRunner runner(setup);
  for (int32_t t = 0; t < kTeamCount; ++t) run.order[static_cast<size_t>(t)] = TeamOrder[t];
  runner.OnDayEnd([&](int32_t day) {
    run.days.push_back(Look());
    if (during) during(day);
  });
  EXPECT_TRUE(runner.RunSteps(days * kStepsPerDay));
  EXPECT_EQ(ErrorFlag.load(), 0);
  run.hashes = runner.DayHashes();
  return run;
}

class TeamStartRunTest : public LevelTest {};

TEST_F(TeamStartRunTest, LevelFoursRivalTakesAnEstateOnDayTenAndBuildsItsHeadquarters) {
  std::vector<DayHash> first;
  for (int32_t pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const OPPN* brazier = nullptr;
    int32_t heldCells = 0, hqBlock = -1;
    bool listed = false;
    int32_t goalBefore = -1, goalOut = -1;
    TeamRun run = RunDays({.level = 4}, 20, [&](int32_t day) {
      const int32_t rival = TeamOrder[2];
      if (day == 12 && TeamData[rival].hq) {
        // The elimination check (not here yet) marks a rival without workforce out of play; the
        // level's goal then holds for a team with a Gangster.
        goalBefore = CheckMissionGoal(MyTeam, 1);
        TeamData[rival].flags |= kTeamFlagOutOfPlay;
        goalOut = CheckMissionGoal(MyTeam, 1);
        TeamData[rival].flags &= ~kTeamFlagOutOfPlay;
      }
      if (day != 19 || !TeamData[rival].hq) return;
      const HOUSE* hq = TeamData[rival].hq.get();
      hqBlock = hq->hblk;
      // On the computer teams' list, where the daily checks and the opponent find it.
      const int32_t* computer = GameData.ComputerTeams;
      listed = std::find(computer + 1, computer + 1 + computer[0], rival) != computer + 1 + computer[0];
      for (OPPN* b = OppnList->nextbrazier.get(); b && b->nextbrazier; b = b->nextbrazier.get())
        if (b->teamno == rival) brazier = b;
      // Its brazier holds the ground round the headquarters.
      for (int32_t y = hq->y - 4; y <= hq->y + 4; ++y)
        for (int32_t x = hq->x - 4; x <= hq->x + 4; ++x)
          if (((ControlAreaMap[(y + kControlBorder) * (MapWidth + 2 * kControlBorder) + x + kControlBorder] >> 2) & 7) == rival)
            ++heldCells;
    });
    const int32_t rival = run.order[2];
    ASSERT_EQ(run.days.size(), 20u);
    const TeamDay& day9 = run.days[9][rival];
    const TeamDay& day10 = run.days[10][rival];
    const TeamDay& day11 = run.days[11][rival];
    EXPECT_FALSE(day9.active);
    EXPECT_EQ(day9.estates, 0);
    EXPECT_EQ(day10.estates, 1);  // claimed on day 10
    EXPECT_EQ(day10.headquarters, 0);
    EXPECT_TRUE(day11.active);
    EXPECT_EQ(day11.headquarters, 1);
    EXPECT_EQ(day11.persons[kCharBrazier], 1);
    EXPECT_EQ(day11.persons[kCharWorker], 2);
    EXPECT_EQ(run.days[19][rival].headquarters, 1);
    EXPECT_GE(hqBlock, 0);
    EXPECT_TRUE(listed);
    EXPECT_EQ(goalBefore, 0);
    EXPECT_EQ(goalOut, 1);
    ASSERT_NE(brazier, nullptr);
    EXPECT_GT(heldCells, 0);
    // Nobody else came.
    for (int32_t t = 0; t < kTeamCount; ++t)
      if (t != rival) EXPECT_EQ(run.days[19][t].headquarters, run.days[0][t].headquarters) << t;
    if (pass == 0) first = run.hashes;
    else EXPECT_EQ(run.hashes, first);
  }
}

TEST_F(TeamStartRunTest, LevelFivesTeamArrivesOnDayOneWithItsPeopleAndQuotas) {
  std::vector<DayHash> first;
  for (int32_t pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    std::array<uint8_t, 6> minimum{}, target{};
    TeamRun run = RunDays({.level = 5}, 4, [&](int32_t day) {
      if (day != 3) return;
      const TeamRecord& t = TeamData[TeamOrder[3]];
      std::copy(std::begin(t.abodeQuota), std::end(t.abodeQuota), minimum.begin());
      std::copy(std::begin(t.abodeQuota2), std::end(t.abodeQuota2), target.begin());
    });
    const int32_t team = run.order[3];
    EXPECT_FALSE(run.days[0][team].active);
    const TeamDay& day = run.days[2][team];
    EXPECT_TRUE(day.active);
    EXPECT_EQ(day.headquarters, 1);
    EXPECT_EQ(day.persons[kCharWorker], 6);
    EXPECT_EQ(day.persons[kCharFixer], 2);
    EXPECT_EQ(day.persons[kCharGangster], 1);
    EXPECT_EQ(minimum, (std::array<uint8_t, 6>{1, 0, 0, 0, 1, 0}));  // Hoods and Nutter
    EXPECT_EQ(target, (std::array<uint8_t, 6>{3, 0, 0, 0, 3, 0}));
    if (pass == 0) first = run.hashes;
    else EXPECT_EQ(run.hashes, first);
  }
}

TEST_F(TeamStartRunTest, LevelsOneToThreeBringNobodyInAHundredDays) {
  for (int32_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    TeamRun run = RunDays({.level = level}, 100);
    ASSERT_EQ(run.days.size(), 100u);
    for (int32_t t = 0; t < kTeamCount; ++t) {
      EXPECT_EQ(run.days[99][t].active, run.days[0][t].active) << t;
      EXPECT_EQ(run.days[99][t].headquarters, run.days[0][t].headquarters) << t;
    }
  }
}

TEST_F(TeamStartRunTest, TheDemosGangsGetTheirPeopleOnDaysOneFiveTenAndFifteen) {
  std::vector<DayHash> first;
  for (int32_t pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    TeamRun run = RunDays({.level = kDemoLevel, .demo = true}, 17);
    // Each record brings two Wasters (the Council's) and no Gangster: every gang has three.
    std::vector<int32_t> arrivals;
    for (size_t d = 1; d < run.days.size(); ++d)
      if (run.days[d][kTeamCouncil].persons[kCharWaster] > run.days[d - 1][kTeamCouncil].persons[kCharWaster])
        arrivals.push_back(static_cast<int32_t>(d));
    EXPECT_EQ(arrivals, (std::vector<int32_t>{1, 5, 10, 15}));
    for (int32_t t = 1; t < kTeamCount; ++t) {
      EXPECT_EQ(run.days.back()[t].headquarters, 1) << t;
      EXPECT_EQ(run.days.back()[t].persons[kCharGangster], run.days[0][t].persons[kCharGangster]) << t;
    }
    if (pass == 0) first = run.hashes;
    else EXPECT_EQ(run.hashes, first);
  }
}

}  // namespace
}  // namespace citytest
