// The game-flow modes run by the mode loop: the start of a new, a loaded and a demonstration
// game, its end, the mission start and the level's start triggers, and input that asks for a
// mode change in the middle of the sequences.
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "app/startup_internal.h"
#include "behaviour/start_triggers.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "game/missions.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/sound.h"
#include "screens/game_flow.h"
#include "screens/game_setup.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "tests/city/map_fixture.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

using Trace = std::vector<int32_t>;
using Stack = std::vector<int32_t>;

Stack CurrentStack() { return Stack(ModeStack + 1, ModeStack + 1 + ModeDepth); }

// The mode loop runs a copy of the mode table whose handlers note their mode and then run the
// test's stand-in for the mode, if any, or the game's own handler.
Trace trace;
std::function<void()> standIn[kModeCount];
GameMode tracedModes[kModeCount];

template <int32_t M>
void Traced() {
  trace.push_back(M);
  if (standIn[M])
    standIn[M]();
  else
    GameModes[M].handler();
}

template <int32_t... M>
void BuildTracedTable(std::integer_sequence<int32_t, M...>) {
  ((tracedModes[M] = GameModes[M], tracedModes[M].handler = GameModes[M].handler ? Traced<M> : nullptr),
   ...);
}

constexpr int32_t kMenu = kModeMainMenu, kMap = kModeScrollMap;

class GameFlowTest : public citytest::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Write("LEV01.DAT", NineBlocks());
    if (!NetInBuffers[0]) AllocNetBuffers();
    BuildTracedTable(std::make_integer_sequence<int32_t, kModeCount>{});
    trace.clear();
    for (auto& s : standIn) s = nullptr;
    // The screens that are not the game flow's leave at once; the main menu starts a game the
    // first time and ends the program the second; the map screen quits the game as the menus'
    // quit action does, noting the stack the game ran on.
    for (int32_t m : {kModeMapIntro, kModeBriefing, kModeShowEndGame}) standIn[m] = [] { PopMode(); };
    standIn[kMenu] = [this] {
      if (menuVisits_++ == 0)
        SetMode(firstMenuMode_);
      else
        PopMode();
    };
    standIn[kMap] = [this] {
      mapStack_ = CurrentStack();
      activeOnMap_ = fGameActive.load();
      GamePaused.store(1);
      while (CurrentMode != kModeExitGame) PopMode();
    };
    LevelNo = 0;
    DemoGame = 0;
    MyTeam = 1;
    EndReason = 0;
    RestorePending = 0;
  }
  void TearDown() override {
    DemoGame = 0;
    LevelNo = 0;
    RestorePending = 0;
    EndReason = 0;
    fGameActive.store(0);
    MapLoadCalls.loadSlot = savedLoadSlot_;
    MapTest::TearDown();
  }

  // Runs the program's modes from the main menu until the mode loop ends.
  void RunFromMenu(int32_t firstMode) {
    firstMenuMode_ = firstMode;
    ClearModeStack();
    CurrentMode = kModeExit2Dos;
    SetMode(kMenu);
    RunModeLoop(tracedModes);
  }

  int32_t firstMenuMode_ = kModeNetGame;
  int32_t menuVisits_ = 0;
  Stack mapStack_;
  int32_t activeOnMap_ = 0;
  decltype(MapLoadCalls.loadSlot) savedLoadSlot_ = MapLoadCalls.loadSlot;
};

const Stack kInGame = {kModeExit2Dos, kMenu, kModeEndGame, kModeExitGame};
const Trace kEnd = {kMap, kModeExitGame, kModeEndGame, kMenu};

Trace Then(Trace a, const Trace& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GameFlowTest, ANewGameRunsTheMissionStartThenTheScreensBeforePlay) {
  RunFromMenu(kModeNetGame);
  EXPECT_EQ(trace, Then({kMenu, kModeNetGame, kModeStartGame, kModeStartMission, kModeSaveStart,
                         kModeReStartMission, kModeMapIntro, kModeBriefing},
                        kEnd));
  EXPECT_EQ(mapStack_, kInGame);
  EXPECT_EQ(activeOnMap_, 1);
  // The end: the team pulled out, the pause gone, back at the menu without the end screen.
  EXPECT_EQ(fGameActive.load(), 0);
  EXPECT_EQ(GamePaused.load(), 0);
  EXPECT_EQ(MissionStartSaved, 0);
  EXPECT_EQ(MapFile, nullptr);
}

TEST_F(GameFlowTest, ALoadedGameSkipsTheMissionStart) {
  RestorePending = 1;
  MapLoadCalls.loadSlot = [](int32_t, int32_t) { return 1; };
  RunFromMenu(kModeStartGame);
  EXPECT_EQ(trace, Then({kMenu, kModeStartGame, kModeSaveStart, kModeReStartMission, kModeMapIntro,
                         kModeBriefing},
                        kEnd));
  EXPECT_EQ(mapStack_, kInGame);
}

TEST_F(GameFlowTest, TheDemoGameSkipsTheIntroductionAndTheBriefing) {
  LevelNo = kDemoLevel;
  DemoGame = 1;
  RunFromMenu(kModeNetGame);
  EXPECT_EQ(trace, Then({kMenu, kModeNetGame, kModeStartGame, kModeStartMission, kModeSaveStart,
                         kModeReStartMission},
                        kEnd));
  EXPECT_EQ(TEAMS[1].Computer, 1);
}

TEST_F(GameFlowTest, AnEndReasonShowsTheEndScreenOverTheMenu) {
  standIn[kMap] = [] {
    EndReason = 5;
    while (CurrentMode != kModeExitGame) PopMode();
  };
  standIn[kModeShowEndGame] = [this] {
    mapStack_ = CurrentStack();
    PopMode();
  };
  RunFromMenu(kModeNetGame);
  EXPECT_EQ(Trace(trace.end() - 5, trace.end()),
            (Trace{kMap, kModeExitGame, kModeEndGame, kModeShowEndGame, kMenu}));
  EXPECT_EQ(mapStack_, (Stack{kModeExit2Dos, kMenu}));
}

// A key, a click, Alt+Return or the loss of the focus during a handler asks for a mode change
// before the handler's own; the sequences still arrive where they would have.
TEST_F(GameFlowTest, AModeChangeAskedForDuringTheSequencesLeavesThemWhereTheyBelong) {
  const Trace expected = Then({kMenu, kModeNetGame, kModeStartGame, kModeStartMission,
                               kModeSaveStart, kModeReStartMission, kModeMapIntro, kModeBriefing},
                              kEnd);
  for (int32_t mode : {kModeNetGame, kModeStartGame, kModeStartMission, kModeSaveStart,
                       kModeReStartMission, kModeExitGame, kModeEndGame}) {
    SCOPED_TRACE(GameModes[mode].name);
    trace.clear();
    menuVisits_ = 0;
    mapStack_.clear();
    standIn[mode] = [mode] {
      ModeChangeRequest = 1;
      GameModes[mode].handler();
    };
    RunFromMenu(kModeNetGame);
    standIn[mode] = nullptr;
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(mapStack_, kInGame);
    EXPECT_EQ(fGameActive.load(), 0);
    EXPECT_EQ(CurrentMode, kModeExit2Dos);
  }
}

TEST_F(GameFlowTest, TheMissionStartKeepsACopyOfTheTeamAndClearsTheMissionRecords) {
  GameTime = 777;
  MyTeam = 2;
  TeamData[2].cash = 12345;
  for (int32_t t = 0; t < kTeamCount; ++t) TeamData[t].moneyFromRivalsMission = 50 + t;
  MissCount[3] = 4;
  TimeOfCompletion = 9;
  ClearModeStack();
  CurrentMode = kModeExit2Dos;
  SetMode(kModeStartMission);
  StartMission();
  EXPECT_EQ(MissionStartTime, 777);
  // The copy is taken before the takings are cleared.
  EXPECT_EQ(TeamData[5].cash, 12345);
  EXPECT_EQ(TeamData[5].moneyFromRivalsMission, 52);
  for (int32_t t = 0; t < kTeamCount; ++t) EXPECT_EQ(TeamData[t].moneyFromRivalsMission, 0);
  EXPECT_EQ(MissCount[3], 0);
  EXPECT_EQ(TimeOfCompletion, 0);
  EXPECT_EQ(CurrentMode, kModeExit2Dos);
}

TEST_F(GameFlowTest, TheMissionRestartFindsTheLevelsTriggersAndTune) {
  struct Case {
    int32_t level;
    int32_t triggers;  // -1: the table's final marker
    int32_t tune;
  };
  const int32_t finalMarker = StartTriggerTableWords - 2;
  for (const Case& c : {Case{0, -1, 0}, Case{3, -1, 3}, Case{4, 2, 4}, Case{5, 2 + 23 + 2, 5},
                        Case{10, -2, 11}, Case{kDemoLevel, -2, kDemoLevel + 1}}) {
    SCOPED_TRACE(c.level);
    LevelNo = c.level;
    ClearModeStack();
    CurrentMode = kModeExit2Dos;
    SetMode(kModeReStartMission);
    ReStartMission();
    EXPECT_EQ(CurrentMode, kModeExit2Dos);
    EXPECT_EQ(MusicCounter, c.tune);
    if (c.triggers == -1) {
      EXPECT_EQ(StartTriggers, finalMarker);
      EXPECT_EQ(StartTriggerTable[StartTriggers], kTriggerMarker);
      EXPECT_LT(StartTriggerTable[StartTriggers + 1], 0);
    } else if (c.triggers == -2) {
      // The first record of the level follows its marker and level number.
      EXPECT_EQ(StartTriggerTable[StartTriggers - 2], kTriggerMarker);
      EXPECT_EQ(StartTriggerTable[StartTriggers - 1], c.level);
    } else {
      EXPECT_EQ(StartTriggers, c.triggers);
    }
  }
  // Level 4's record: day 10, the rival's slot, two Workers, every behaviour, no quota.
  const int32_t* r = StartTriggerTable + FindLevelTriggers(4);
  EXPECT_EQ(std::vector<int32_t>(r, r + 9), (std::vector<int32_t>{10, 2, -1, 2, 0, 0, 0, -1, 0}));
  EXPECT_EQ(r[kTriggerWords], kTriggerMarker);
}

}  // namespace
