// The level goals on small fixtures of team records, houses and members, and the change to the
// level-complete screen when the goal is met.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "city/game_state.h"
#include "platform/game_globals.h"
#include "game/missions.h"
#include "platform/balance.h"
#include "screens/game_flow.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "tests/game/engine_fixture.h"
#include "world/objects.h"
#include "world/characters.h"
#include "world/houses.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kLet = 0x80;
constexpr int32_t kUs = 1, kRival = 2;

// Starts each test from zeroed team records, an empty house list and one active team, so a goal
// sees just what the test builds. The builders are public because the lambdas of the case table
// call them from outside the class.
class MissionTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so that the globals written below keep these values.
    EngineTest::SetUp();
    std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
    EmptyHousePool();
    // The list is started again once the pool is empty, and last_ then takes the node in
    // pHouseList behind which House links its first house.
    StartHouseList();
    last_ = pHouseList;
    // A case that needs a rival in play has to set that team's Active itself.
    for (TeamInfo& t : TEAMS) t.Active = 0;
    TEAMS[kUs].Active = 1;
    for (int32_t t = 0; t < kTeamCount; ++t) TeamOrder[t] = t;
    MyTeam = kUs;
  }
  void TearDown() override {
    EmptyHousePool();
    LevelNo = 0;
    // Undoes the maxHtk values that HealthyTeam writes into the shared CHARACTERS table.
    ResetBalanceTables();
    EngineTest::TearDown();
  }

 public:
  // A house of our team at the end of the house list.
  HOUSE* House(int32_t type, bool finished = true, int32_t owner = kUs) {
    HOUSE* h = AllocHouse();
    h->id = ++ids_;
    h->type = type;
    h->owner = owner;
    // A new house produces nothing, so a case that needs workers or tenants sets childKind itself.
    h->childKind = kCadetInvalid;
    // The standing flag is the only difference between a finished house and a building site here.
    if (finished) h->flags |= kHouseStanding;
    LinkAfter(last_, h);
    // Moving last_ on keeps the list in the order of the calls. Level 2 depends on it, because its
    // goal looks at the last diner's rent.
    last_ = h;
    return h;
  }
  // Team, type and htk are written after AddOppn has set the record up and before LinkToTeam puts
  // it on the team's list.
  static OPPN* Member(int32_t type, int32_t htk) {
    OPPN* m = AllocOppn();
    AddOppn(&ProtoOppn, m, 0, 0);
    m->teamno = kUs;
    m->oppntype = type;
    m->htk = htk;
    LinkToTeam(m);
    return m;
  }
  static TeamRecord& Us() { return TeamData[kUs]; }

 protected:
  HOUSE* last_ = nullptr;
  int32_t ids_ = 0;
};

// One row of the level table. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; subGoals lists the first five entries of SubGoals, and met is
// the answer expected from CheckMissionGoal.
struct GoalCase {
  const char* name;
  int32_t level;
  std::function<void(MissionTest&)> build;
  std::array<int32_t, 5> subGoals;
  int32_t met;
};

// Without this, GoogleTest would print a failing case as raw bytes.
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class GoalTest : public MissionTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTest, SetsTheSubGoalsThatHoldAndAnswersWhetherTheGoalIsMet) {
  const GoalCase& c = GetParam();
  LevelNo = c.level;
  // Every entry starts at 1, so a sub-goal that the check merely leaves alone shows up as a
  // failure where 0 is expected.
  std::fill(std::begin(SubGoals), std::end(SubGoals), 1);
  c.build(*this);
  EXPECT_EQ(CheckMissionGoal(kUs, 1), c.met);
  EXPECT_EQ((std::array<int32_t, 5>{SubGoals[0], SubGoals[1], SubGoals[2], SubGoals[3], SubGoals[4]}),
            c.subGoals);
  // Entries beyond the fifth must have been cleared from the 1 set above, also on levels with
  // fewer sub-goals.
  for (int32_t k = 5; k < kSubGoals; ++k) EXPECT_EQ(SubGoals[k], 0) << k;
}

// Builds three diners of which only the last can count. Progress 6 meets level 0 and 5 does not,
// although both give the sub-goals 1, 1, 1, so the answer needs more than the sub-goals alone.
void LetDiner(MissionTest& t, int32_t progress) {
  t.House(kHouseDiner1, false);  // a building site counts for nothing
  t.House(kHouseDiner1, true, kRival)->flags |= kLet;
  HOUSE* h = t.House(kHouseDiner1);
  h->flags |= kLet;
  h->childKind = kCadetWorkers;
  h->childProgress = progress;
}

// Everything but the estates is fixed: with 2 estates all four sub-goals of level 1 hold, with 1
// only the first one fails.
void YardsAndEstates(MissionTest& t, int32_t estates) {
  t.Us().estates = estates;
  t.Us().completedByType[kHouseCement] = 1;
  t.Us().completedByType[kHouseGadget] = 1;
  t.Us().stock[kResourceCement] = 10;
}

// The two diners have collected 150 + 50 = 200 together. A last rent of 200 is covered, 201 is
// not, and 0 fails as well. The first diner's rent of 500 plays no part, and the last diner counts
// although it is still a building site.
void Diners(MissionTest& t, int32_t lastRent) {
  t.Us().completedByType[kHouseDiner2] = 1;
  t.Us().charCount[kCharFixer] = 1;
  HOUSE* a = t.House(kHouseDiner2);
  a->rent = 500;
  a->rentCollected = 150;
  HOUSE* b = t.House(kHouseDiner3, false);
  b->rent = lastRent;
  b->rentCollected = 50;
}

// The tree count sits in the upper four bits of a product byte: one pine gives 1 << 4 | 3 = 0x13,
// one apple 0x10. The 3 in the lower bits must not be taken for trees. The apple tree stands in an
// unfinished cement house and still counts.
void DinerAndBooze(MissionTest& t, int32_t pines, int32_t apples) {
  t.Us().completedByType[kHouseDiner1] = 1;
  t.Us().completedByType[kHouseBooze1] = 1;
  t.House(kHouseDiner1)->childKind = kCadetWorkers;
  HOUSE* booze = t.House(kHouseBooze1);
  booze->childKind = kCadetTenant1;
  booze->products[kProductPineTree1] = static_cast<uint8_t>(pines << 4 | 3);
  t.House(kHouseCement, false)->products[kProductAppleTree1] = static_cast<uint8_t>(apples << 4);
}

// The out-of-play flag is set in both cases. With active 0 the first sub-goal stays 0, so a team
// that never took part is not counted as beaten.
void RivalBeaten(MissionTest&, int32_t active) {
  TEAMS[kRival].Active = active;
  TeamData[kRival].flags = kTeamFlagOutOfPlay;
  TeamData[kUs].charCount[kCharGangster] = 1;
}

// The worker has 10 of 10 and the gangster 30 of 30, or 29 in the injured case, where one missing
// point already fails the third sub-goal. The tenant with 1 of 50 must not matter.
void HealthyTeam(MissionTest& t, int32_t gangsterHits) {
  CHARACTERS[kCharWorker].maxHtk = 10;
  CHARACTERS[kCharGangster].maxHtk = 30;
  CHARACTERS[kCharTenantM].maxHtk = 50;
  t.Us().completedByType[kHouseHospital] = 1;
  t.Member(kCharWorker, 10);
  t.Member(kCharGangster, gangsterHits);
  t.Member(kCharTenantM, 1);  // not one of the team's workforce
  t.House(kHouseDiner1)->childKind = kCadetTenant2;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GoalTest,
    ::testing::Values(
        GoalCase{"Level0LetDinerProducingWorkersAboveFive", 0, [](MissionTest& t) { LetDiner(t, 6); },
                 {1, 1, 1, 0, 0}, 1},
        GoalCase{"Level0ProgressExactlyFiveIsNotEnough", 0, [](MissionTest& t) { LetDiner(t, 5); },
                 {1, 1, 1, 0, 0}, 0},
        GoalCase{"Level0UnletDiner", 0, [](MissionTest& t) { t.House(kHouseDiner1); },
                 {1, 0, 0, 0, 0}, 0},
        GoalCase{"Level1AllFour", 1, [](MissionTest& t) { YardsAndEstates(t, 2); }, {1, 1, 1, 1, 0}, 1},
        GoalCase{"Level1OneEstateOnly", 1, [](MissionTest& t) { YardsAndEstates(t, 1); },
                 {0, 1, 1, 1, 0}, 0},
        GoalCase{"Level2RentCollectedCoversTheLastDinersRent", 2, [](MissionTest& t) { Diners(t, 200); },
                 {1, 1, 1, 0, 0}, 1},
        GoalCase{"Level2CollectedBelowTheLastRent", 2, [](MissionTest& t) { Diners(t, 201); },
                 {1, 0, 1, 0, 0}, 0},
        GoalCase{"Level2LastRentNotPositive", 2, [](MissionTest& t) { Diners(t, 0); }, {1, 0, 1, 0, 0},
                 0},
        GoalCase{"Level2NoDiner2Or3", 2,
                 [](MissionTest& t) {
                   // The team record claims a finished diner 2 while the house list holds only a
                   // diner 1. The first sub-goal follows the record, the second one needs a real
                   // house in the list.
                   t.Us().completedByType[kHouseDiner2] = 1;
                   t.Us().charCount[kCharFixer] = 1;
                   t.House(kHouseDiner1)->rent = 0;
                 },
                 {1, 0, 1, 0, 0}, 0},
        GoalCase{"Level3PineAndAppleInTwoHouses", 3, [](MissionTest& t) { DinerAndBooze(t, 1, 1); },
                 {1, 1, 1, 1, 1}, 1},
        GoalCase{"Level3OneTreeIsNotEnough", 3, [](MissionTest& t) { DinerAndBooze(t, 1, 0); },
                 {1, 1, 1, 1, 0}, 0},
        GoalCase{"Level4RivalOutOfPlay", 4, [](MissionTest& t) { RivalBeaten(t, 1); }, {1, 1, 0, 0, 0},
                 1},
        GoalCase{"Level4RivalNotInTheGame", 4, [](MissionTest& t) { RivalBeaten(t, 0); },
                 {0, 1, 0, 0, 0}, 0},
        GoalCase{"Level5AllFour", 5, [](MissionTest& t) { HealthyTeam(t, 30); }, {1, 1, 1, 1, 0}, 1},
        GoalCase{"Level5OneInjuredGangster", 5, [](MissionTest& t) { HealthyTeam(t, 29); },
                 {1, 1, 0, 1, 0}, 0},
        GoalCase{"Level5Tenant2CadetsWithoutAHouse", 5,
                 [](MissionTest& t) {
                   // No members are made here, and the third sub-goal still holds: a team without
                   // gangsters has no injured one. The first sub-goal fails, which is enough to
                   // leave the goal unmet.
                   t.Us().completedByType[kHouseHospital] = 1;
                   t.Us().cadets[kCadetTenant2] = 2;
                   TEAMS[kRival].Active = 1;
                 },
                 {0, 1, 1, 1, 0}, 0},
        GoalCase{"DemoLevelHasNoGoal", 31,
                 [](MissionTest& t) {
                   // Both builders would meet their own levels with these numbers, so the zeros
                   // come from the level and not from a missing building.
                   LetDiner(t, 9);
                   YardsAndEstates(t, 3);
                 },
                 {0, 0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// MissionEvents only asks for the change of screen; the stack and CurrentMode move when the local
// events are drained. Each case sets every global it reads again, because the case before it has
// changed them.
TEST_F(MissionTest, AMetGoalLeavesTheMapForTheLevelCompleteScreen) {
  LevelNo = 1;
  YardsAndEstates(*this, 2);
  struct Case {
    const char* name;
    std::vector<int32_t> stack;
    int32_t current;
    std::vector<int32_t> expectStack;
    int32_t expectCurrent;
  };
  const std::vector<int32_t> inGame = {kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame};
  // A panel screen runs on top of the map, so here the map is on the stack and not the current
  // mode. The change has to take that entry off too, which is why the expected stack is plain
  // inGame.
  std::vector<int32_t> underPanel = inGame;
  underPanel.push_back(kModeScrollMap);
  const Case cases[] = {
      {"OnTheMap", inGame, kModeScrollMap, inGame, kModeLevelComplete},
      {"UnderAPanelScreen", underPanel, kModeCityHall, inGame, kModeLevelComplete},
      {"WithoutTheMapTheScreenOnlyStartsAgain", {kModeExit2Dos, kModeMainMenu}, kModeShowEndGame,
       {kModeExit2Dos, kModeMainMenu}, kModeShowEndGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModeDepth = static_cast<int32_t>(c.stack.size());
    // Entry 0 of ModeStack is not used: the modes lie at 1 to ModeDepth, and the comparison below
    // reads the same range.
    for (size_t i = 0; i < c.stack.size(); ++i) ModeStack[i + 1] = c.stack[i];
    CurrentMode = c.current;
    ModeChangeRequest = 0;
    SavedModeChangeRequest = 0;
    MissionNum = 3;
    MissionEvents();
    // The screens act on it after the frame's game step (or after a pop-up that is up).
    EXPECT_EQ(CurrentMode, c.current);
    // Carries out the change that MissionEvents left waiting.
    DrainLocalEvents();
    EXPECT_EQ(std::vector<int32_t>(ModeStack + 1, ModeStack + 1 + ModeDepth), c.expectStack);
    EXPECT_EQ(CurrentMode, c.expectCurrent);
    EXPECT_EQ(SavedModeChangeRequest, 1);
    EXPECT_EQ(ModeChangeRequest, 1);
    EXPECT_EQ(MissionNum, 0);
  }
  // The requests are globals and would otherwise still be pending for the next test.
  SavedModeChangeRequest = 0;
  ModeChangeRequest = 0;
}

TEST_F(MissionTest, AnUnmetGoalOnlyAdvancesTheTurn) {
  // SetUp has zeroed the team records, so level 1 finds no estates, yards or cement and its goal
  // cannot be met.
  LevelNo = 1;
  ModeDepth = 0;
  CurrentMode = kModeScrollMap;
  ModeChangeRequest = 0;
  SavedModeChangeRequest = 0;
  MissionNum = 1;
  MissionEvents();
  DrainLocalEvents();
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  EXPECT_EQ(ModeChangeRequest, 0);
  EXPECT_EQ(SavedModeChangeRequest, 0);
  // The turn moves from 1 to 2 here, while the met goal above takes it from 3 to 0.
  EXPECT_EQ(MissionNum, 2);
}

}  // namespace
