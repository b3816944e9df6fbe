// The game set-up of a new one-machine game: who plays which team, the team order, the game
// parameters and what it leaves alone.
#include <array>
#include <cstring>
#include <vector>

#include "city/level_tables.h"
#include "game/command_streams.h"
#include "game/current_game.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "screens/game_setup.h"
#include "screens/modes.h"
#include "tests/support/game_folder.h"
#include "world/flags.h"
#include "world/team_data.h"

namespace {

using Order = std::array<int32_t, kTeamCount>;

// Runs NetGameSetup for several levels and player teams and checks the team roles, the team order,
// the node tables and the random seed it leaves. The parameterised test takes one SetupCase per
// run, while the plain tests use the same fixture for single rules. The set-up reads its input
// from the globals LevelNo, MyTeam and DemoGame, so these must be set before the call, and
// TearDown puts them back.
struct SetupCase {
  const char* name;
  int32_t level;
  int32_t myTeam;
  int32_t demo;
  // The entry at each position is a team number: {0, 2, 1, 3, 4} puts team 2 right after team 0
  // and keeps the others in rising order.
  Order order;
  const char* roles;  // per team: 'h' a person plays it, 'c' the computer, '-' out of the game
};

// GoogleTest finds this function by its name and prints the case's name with it instead of the raw
// bytes.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }

class GameSetupTest : public testsupport::GameFolderTest,
                      public ::testing::WithParamInterface<SetupCase> {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    if (!NetInBuffers[0]) AllocNetBuffers();
    Difficulty = 0;
    DemoGame = 0;
    // All teams start active and computer-played, so a role of 'h' or '-' shows that the set-up
    // cleared the flag itself.
    for (TeamInfo& t : TEAMS) t.Active = t.Computer = 1;
  }
  void TearDown() override {
    DemoGame = 0;
    LevelNo = 0;
    MyTeam = 1;
    GameFolderTest::TearDown();
  }
};

TEST_P(GameSetupTest, DecidesWhoPlaysEachTeamAndTheirOrder) {
  const SetupCase& c = GetParam();
  LevelNo = c.level;
  MyTeam = c.myTeam;
  DemoGame = c.demo;
  EXPECT_EQ(NetGameSetup(), 1);

  EXPECT_EQ(Order(std::to_array(TeamOrder)), c.order);
  for (int32_t t = 0; t < kTeamCount; ++t) {
    SCOPED_TRACE(t);
    const TeamInfo& team = TEAMS[static_cast<size_t>(t)];
    char role = !team.Active ? '-' : team.Computer ? 'c' : 'h';
    EXPECT_EQ(role, c.roles[t]);
    // This machine is node 0 and plays its own team; no other team has a node.
    EXPECT_EQ(CurrGame.teamNodes[t], t == c.myTeam ? 0 : kNoNode);
    EXPECT_EQ(NetInfo[t].node, t == c.myTeam ? 0 : -1);
    // This flag does not follow the roles: it is set for team 0 alone, even in the demo where all
    // five teams are 'c'.
    EXPECT_EQ(CurrGame.computerFlags[t], t == 0 ? 1 : 0);
  }
  EXPECT_EQ(MyTeam, c.myTeam);
  EXPECT_EQ(ServerTeam, c.myTeam);
  EXPECT_EQ(NumNodes.load(), 1);
  EXPECT_EQ(LocalNode.load(), 0);
  EXPECT_EQ(ServerNode.load(), 0);
  EXPECT_EQ(CurrGame.level, c.level);
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Teams, GameSetupTest,
    ::testing::Values(
        SetupCase{"UsualCampaignLevel", 0, 1, 0, {0, 1, 2, 3, 4}, "ch---"},
        SetupCase{"OpponentsAtPositionsTwoAndThreeWithTheSecondTeam", 10, 2, 0, {0, 2, 1, 3, 4},
                  "cchc-"},
        SetupCase{"DemoGameComputerPlaysThePlayersTeamFirst", kDemoLevel, 1, 1, {0, 1, 2, 3, 4},
                  "ccccc"},
        SetupCase{"DemoGameWithTheThirdTeam", kDemoLevel, 3, 1, {0, 3, 1, 2, 4}, "ccccc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSetupTest, DrawsOnceBeforeTheSeedIsKeptAndLeavesTheGameClockAlone) {
  RndSeed.store(0xD5B28079u);
  GameTime = 4321;
  GameSpeed = 3;
  Flags[7] = 99;
  LevelNo = 0;
  MyTeam = 1;
  EXPECT_EQ(NetGameSetup(), 1);
  // One draw turns 0xD5B28079 into this value. The game's record, the running seed and the team's
  // start seed must all hold it, so a missing or second draw would show.
  EXPECT_EQ(static_cast<uint32_t>(CurrGame.seed), 0xDA10862Cu);
  EXPECT_EQ(RndSeed.load(), 0xDA10862Cu);
  EXPECT_EQ(NetInfo[1].seedAtStart, static_cast<int32_t>(0xDA10862Cu));
  EXPECT_EQ(GameTime, 4321);
  EXPECT_EQ(GameSpeed, 3);
  EXPECT_EQ(Flags[7], 99);
  // The streams are empty and the step clock stands at step 1.
  EXPECT_EQ(TimerSyncCount.load(), 1);
  EXPECT_EQ(AllowedSyncCount, 1);
  EXPECT_EQ(SyncCount.load(), 0);
  EXPECT_EQ(AllReady.load(), 1);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
  // TearDown does not touch Flags, so the test clears its mark itself.
  Flags[7] = 0;
}

TEST_F(GameSetupTest, NetGameStartsTheGameFromTheMainMenu) {
  ClearModeStack();
  CurrentMode = kModeExit2Dos;
  SetMode(kModeMainMenu);
  SetMode(kModeNetGame);
  NetGame();
  EXPECT_EQ(CurrentMode, kModeStartGame);
  // The start of the game has taken the place of kModeNetGame, so the main menu lies directly
  // below it.
  EXPECT_EQ(std::vector<int32_t>(ModeStack + 1, ModeStack + 1 + ModeDepth),
            (std::vector<int32_t>{kModeExit2Dos, kModeMainMenu}));
}

TEST_F(GameSetupTest, ALevelOutsideTheTableIsFatalAndNamesIt) {
  // The levels are the one just below the table, the first one past its end and one further out.
  for (int32_t level : {-1, kLevelCount, 127}) {
    LevelNo = level;
    EXPECT_EQ(testsupport::ExpectFatal([] { NetGameSetup(); }),
              "Error = No level " + std::to_string(level) + "\n");
  }
}

}  // namespace
