// The team lists, house-set unlocks and the workforce routines.
#include <gtest/gtest.h>

#include <vector>

#include "city/game_state.h"
#include "city/people.h"
#include "tests/city/accounts_fixture.h"
#include "world/flags.h"
#include "world/game_data.h"

namespace citytest {
namespace {

// Element 0 of a team list is its length and the teams follow it. Two pointers select the vector's
// range constructor, so the braces copy the entries between them, and a length of 0 gives an empty
// vector.
std::vector<int32_t> List(const int32_t* list) { return {list + 1, list + 1 + list[0]}; }

// Teams come out in ascending order of number, with active teams split into human and computer
// ones. The council is left out although it is active.
TEST_F(AccountsTest, TeamListsFollowTheActiveAndComputerFlags) {
  Human(kTeamRed);
  Computer(kTeamGreen);
  Computer(kTeamYellow);
  TEAMS[kTeamCouncil].Active = 1;  // never listed
  // An old length is left in the list on purpose. BuildTeamLists must start again from empty and
  // not add behind the four entries it claims.
  GameData.ActiveTeams[0] = 4;
  BuildTeamLists();
  EXPECT_EQ(List(GameData.ActiveTeams), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(List(GameData.HumanTeams), (std::vector<int32_t>{2}));
  EXPECT_EQ(List(GameData.ComputerTeams), (std::vector<int32_t>{1, 4}));
}

// A flag counts as set at -1. A set needs all its houses: Booze1 alone sets nothing, and together
// with Diner1 it sets flag 82.
TEST_F(AccountsTest, HouseSetFlagsFollowMyTeamsCompletedTypes) {
  struct Case {
    std::vector<int32_t> completed;
    int32_t level;
    std::vector<int32_t> set;  // of flags 82 .. 99
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{kHouseBooze1}, 0, {}},
      {{kHouseBooze1, kHouseDiner1}, 0, {82}},
      {{kHouseBooze2, kHouseDiner2, kHouseKnock1, kHouseQuack1}, 2, {83, 99}},
      {{kHouseKnock2, kHouseQuack2, kHouseUnder1, kHouseHotel1}, 0, {84}},
      {{kHouseUnder2, kHouseHotel2, kHouseFilms1, kHousePaper1}, 0, {85}},
      {{kHouseHoods, kHouseSabotr}, 1, {86, 91}},
      {{kHouseCement, kHouseBrick}, 0, {93, 94}},
  };
  const int32_t savedLevel = LevelNo;
  for (const Case& c : cases) {
    TeamData[MyTeam] = {};
    for (int32_t type : c.completed) TeamData[MyTeam].everCompleted[type] = 1;
    TeamData[kTeamRed] = {};
    TeamData[kTeamRed].everCompleted[kHouseGhost] = 1;  // not MyTeam's
    // The flags are cleared by hand for each case because UpdateHouseSetFlags only sets them, as
    // the last check of this test shows.
    for (int32_t& f : Flags) f = 0;
    LevelNo = c.level;
    UpdateHouseSetFlags();
    std::vector<int32_t> set;
    for (int32_t f = 82; f <= 99; ++f)
      if (f != 92 && Flags[f] == -1) set.push_back(f);
    EXPECT_EQ(set, c.set) << c.completed.size();
    EXPECT_EQ(Flags[81], -1);
    EXPECT_EQ(Flags[92], -1);
  }
  // Flag 82 is set while the team has completed nothing, so only a function that clears flags
  // could change it.
  Flags[82] = -1;
  TeamData[MyTeam] = {};
  UpdateHouseSetFlags();
  EXPECT_EQ(Flags[82], -1);  // never back
  LevelNo = savedLevel;
}

// For gangsters the number grows with the count and then stops: 0 gives 3, 3 gives 6, and both 4
// and 40 give 7. A negative count is treated as 0 and gives 3.
TEST_F(AccountsTest, WorkersToTrainByKindCountAndLevel) {
  struct Case {
    int32_t kind, count, level, workers;
  };
  const Case cases[] = {
      {kCharFixer, 0, 9, 1},    {kCharFixer, 5, 10, 2},    {kCharGangster, 0, 3, 3},
      {kCharGangster, 3, 12, 6}, {kCharGangster, 4, 0, 7}, {kCharGangster, 40, 0, 7},
      {kCharGangster, -3, 0, 3}, {kCharTenantM, 2, 0, 1},  {kCharWorker, 0, 0, 2},
      {kCharDog, 1, 20, 2},
  };
  const int32_t savedLevel = LevelNo;
  for (const Case& c : cases) {
    LevelNo = c.level;
    // The counter is a signed byte, so the counts in the table must lie within -128 to 127.
    TeamData[kTeamBlue].charCount[c.kind] = static_cast<int8_t>(c.count);
    EXPECT_EQ(WorkersToTrain(c.kind, kTeamBlue), c.workers) << c.kind << " " << c.count;
  }
  LevelNo = savedLevel;
}

// Each step up in headquarters adds 5 workers to the row's 12, giving 17 and then 22. Fixers keep
// their 4 even with the best one.
TEST_F(AccountsTest, CharTypeLimitAddsWorkersForBetterHeadquarters) {
  CHARACTERS[kCharWorker].teamLimit = 12;
  CHARACTERS[kCharFixer].teamLimit = 4;
  const struct {
    int32_t hq, type, limit;
  } cases[] = {{-1, kCharWorker, 12},
               {kHouseHomebase1, kCharWorker, 12},
               {kHouseHomebase2, kCharWorker, 17},
               {kHouseHomebase3, kCharWorker, 22},
               {kHouseHomebase3, kCharFixer, 4}};
  for (const auto& c : cases) {
    // Without the reset a headquarters from the previous case would still stand.
    ResetWorld();
    if (c.hq >= 0) TeamData[kTeamGreen].hq.set(AddHouse(kTeamGreen, c.hq, 2, 2, 7, 7));
    EXPECT_EQ(CharTypeLimit(c.type, kTeamGreen), c.limit) << c.hq;
  }
}

// A tool of -1 lets SetTool choose by headquarters and level, and a given tool is taken as it is.
// Experience is lifted to the weapon's minimum, 56 for the pistol and 68 for the shotgun, but
// never lowered.
TEST_F(AccountsTest, SetToolGivesTheGangsterTheWeaponOfItsHeadquarters) {
  CHARACTERS[kCharGangster].baseForce = 3;
  CHARACTERS[kCharGangster].defaultTool = kToolGKnife;
  const auto savedTools = TOOLS;
  // Each tool gets a different factor, so the force of 3 * (tool + 1) also proves that the chosen
  // tool's own row was read.
  for (int32_t t = 0; t < kToolTypeCount; ++t) TOOLS[t].forceFactor = t + 1;
  const struct {
    int32_t hq, level, tool, experience;
  } cases[] = {{-1, 12, kToolGKnife, 0},
               {kHouseHomebase1, 12, kToolGKnife, 0},
               {kHouseHomebase2, 12, kToolGPistol, 56},
               {kHouseHomebase3, 12, kToolGShotgun, 68},
               {kHouseHomebase1, 3, kToolGShotgun, 68}};  // early levels: the best weapon
  const int32_t savedLevel = LevelNo;
  for (const auto& c : cases) {
    ResetWorld();
    LevelNo = c.level;
    if (c.hq >= 0) TeamData[kTeamGreen].hq.set(AddHouse(kTeamGreen, c.hq, 2, 2, 7, 7));
    OPPN* g = AddPerson(kCharGangster, kTeamGreen, 10, 10);
    g->experience = 0;
    g->sqf_update = 0;
    SetTool(g, -1);
    EXPECT_EQ(g->tool, c.tool) << c.hq << " " << c.level;
    EXPECT_EQ(g->experience, c.experience);
    EXPECT_EQ(g->force, 3 * (c.tool + 1));
    EXPECT_EQ(g->sqf_update, 1);
    g->experience = 90;
    SetTool(g, -1);
    EXPECT_EQ(g->experience, 90);  // raised only
    SetTool(g, kToolGKnife);
    EXPECT_EQ(g->tool, kToolGKnife);  // an explicit tool stays
  }
  OPPN* w = AddPerson(kCharWorker, kTeamGreen, 11, 10);
  // For a worker the test fixes a range and not one tool, and repeats the call to try the choice
  // many times.
  for (int32_t i = 0; i < 20; ++i) {
    SetTool(w, -1);
    EXPECT_GE(w->tool, kToolHands);
    EXPECT_LE(w->tool, kToolRivet);
  }
  TOOLS = savedTools;
  LevelNo = savedLevel;
}

// The order of preference is ungrouped first, then less experience, then the cheaper tool. The
// ungrouped worker wins with 90 against 10, the next one with 40 against 90, and the drill at 10
// beats the rivet tool at 50 when experience is equal.
TEST_F(AccountsTest, SpareHQWorkerPrefersUngroupedThenLessExperienced) {
  HOUSE* hq = AddHouse(kTeamGreen, kHouseHomebase1, 2, 2, 7, 7);
  TeamData[kTeamGreen].hq.set(hq);
  auto worker = [&](int32_t experience, bool grouped, int32_t tool = kToolHands) {
    OPPN* w = AddPerson(kCharWorker, kTeamGreen, 4, 4);
    w->currSite.set(hq);
    w->sqf_inhouse = 1;
    w->experience = experience;
    w->tool = tool;
    // Any leader makes a worker count as grouped, so it can simply lead itself.
    if (grouped) w->leader.set(w);
    return w;
  };
  EXPECT_EQ(SpareHQWorker(kTeamGreen), nullptr);
  OPPN* grouped = worker(10, true);
  EXPECT_EQ(SpareHQWorker(kTeamGreen), grouped);
  OPPN* ungrouped = worker(90, false);
  EXPECT_EQ(SpareHQWorker(kTeamGreen), ungrouped);
  OPPN* keen = worker(40, false, kToolRivet);
  EXPECT_EQ(SpareHQWorker(kTeamGreen), keen);
  const auto savedTools = TOOLS;
  TOOLS[kToolRivet].price = 50;
  TOOLS[kToolDrill].price = 10;
  OPPN* cheaper = worker(40, false, kToolDrill);
  EXPECT_EQ(SpareHQWorker(kTeamGreen), cheaper);
  // Not candidates: outside, dead, elsewhere, of another team.
  worker(1, false)->sqf_inhouse = 0;
  worker(1, false)->htk = 0;
  worker(1, false)->currSite = {};
  worker(1, false)->teamno = kTeamRed;
  EXPECT_EQ(SpareHQWorker(kTeamGreen), cheaper);
  TOOLS = savedTools;
}

// Row numbers outside the table are moved to its nearest end: -2 gives the 4 gangsters of row 0,
// and 9 gives the 6 of the last row.
TEST_F(AccountsTest, AITargetsFollowTheSavedRowClamped) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 4}, {1, 4}, {2, 6}, {3, 6}, {9, 6}, {-2, 4}};
  for (auto [row, gangsters] : cases) {
    TeamData[kTeamBlue].aiTargetSet = row;
    EXPECT_EQ(TeamAITargets(kTeamBlue).fixers, 2) << row;
    EXPECT_EQ(TeamAITargets(kTeamBlue).gangsters, gangsters) << row;
  }
}

}  // namespace
}  // namespace citytest
