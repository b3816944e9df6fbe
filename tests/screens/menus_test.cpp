// The menu runner and the menu buttons: the frame callback's phases, the redraws and the seed of
// the main menu, every button's press, the music slider, and the in-game options around a game.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "city/game_state.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/command_streams.h"
#include "platform/directories.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/buttons.h"
#include "screens/menu_buttons.h"
#include "screens/menus.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "tests/screens/menu_fixture.h"
#include "world/step_counters.h"

namespace {

using testsupport::MenuTest;

std::vector<int32_t> phases;
void Recording(int32_t phase) { phases.push_back(phase); }

Button stubList[] = {Button{}};

// The seed after `n` draws from `seed`.
uint32_t SeedAfter(uint32_t seed, int32_t n) {
  const uint32_t kept = RndSeed;
  RndSeed = seed;
  for (int32_t i = 0; i < n; ++i) SyncRandom(65535);
  const uint32_t after = RndSeed;
  RndSeed = kept;
  return after;
}

class MenuRunnerTest : public MenuTest {};

TEST_F(MenuRunnerTest, TheCallbackSeesTheStartEveryFrameAndTheEnd) {
  phases.clear();
  After(30, [] { ModeChangeRequest = 1; });
  const int32_t start = InternalClock;
  RunMenuScreen(stubList, nullptr, nullptr, nullptr, Recording);
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.front(), 0);
  EXPECT_EQ(phases.back(), -1);
  // One call per frame of 3 ticks.
  const std::vector<int32_t> frames(phases.begin() + 1, phases.end() - 1);
  EXPECT_EQ(frames, std::vector<int32_t>(frames.size(), 1));
  EXPECT_NEAR(static_cast<double>(frames.size()), (InternalClock - start) / 3.0, 1.0);
  EXPECT_EQ(ModeChangeRequest, 0);
}

// The main menu draws once from the seed at each redraw, and redraws at least every 60 ticks;
// other menus leave the seed alone.
TEST_F(MenuRunnerTest, TheMainMenuMovesTheSeedOnceAtEachRedraw) {
  for (int32_t mode : {kModeMainMenu, kModeChangeOpts}) {
    Enter(mode);
    const uint32_t seed = RndSeed;
    After(200, [] { ModeChangeRequest = 1; });
    RunMenuScreen(stubList, nullptr, nullptr, nullptr, nullptr);
    int32_t draws = -1;
    for (int32_t n = 0; n < 10 && draws < 0; ++n)
      if (SeedAfter(seed, n) == RndSeed) draws = n;
    if (mode == kModeMainMenu)
      EXPECT_EQ(draws, 4) << "redraws at 0, 60, 120 and 180 ticks";
    else
      EXPECT_EQ(draws, 0);
  }
}

// A press counts only when the button acts: the runner then redraws and ends the frame loop.
TEST_F(MenuRunnerTest, APressOfAButtonThatActsEndsTheFrameAndRedraws) {
  Enter(kModeChangeOpts);
  fAutoScroll = 0;
  After(10, [] { ClickButton(755); });
  After(40, [] { ModeChangeRequest = 1; });
  RunMenuScreen(menu_lists::Options, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(fAutoScroll, 1);
  // The frame on the slider's frame, which takes no clicks, does nothing.
  fAutoScroll = 0;
  After(10, [] { ClickButton(762); });
  After(40, [] { ModeChangeRequest = 1; });
  RunMenuScreen(menu_lists::Options, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(fAutoScroll, 0);
}

// Left alone, the main menu shows in turn the introduction text, the title and the demo game;
// a moving pointer does not count as input, a key does.
TEST_F(MenuRunnerTest, TheIdleMainMenuShowsItsAttractSequence) {
  AttractCounter = 0;
  DemoCount = 0;
  struct Case {
    int32_t mode;
    bool moveAt600, keyAt600;
  };
  for (const Case& c : {Case{kModeIntroText, true, false}, Case{kModeShowTitle, false, true},
                        Case{kModeNetGame, false, false}}) {
    SCOPED_TRACE(GameModes[c.mode].name);
    ClearModeStack();
    ModeStack[++ModeDepth] = kModeExit2Dos;
    Enter(kModeMainMenu);
    LastActivityTime = InternalClock;
    if (c.moveAt600) After(600, [] { MoveTo(100, 100); });
    if (c.keyAt600) After(600, [] { Key('x'); });
    const int32_t start = InternalClock;
    RunMenuScreen(menu_lists::MainMenu, nullptr, nullptr, nullptr, nullptr);
    const int32_t idle = c.keyAt600 ? 600 + kIdleTicks : kIdleTicks;
    EXPECT_GT(InternalClock - start, idle);
    EXPECT_LE(InternalClock - start, idle + 63);
    EXPECT_EQ(CurrentMode, c.mode);
    EXPECT_EQ(ModeStack[ModeDepth], kModeMainMenu);
    work_.clear();
  }
  EXPECT_EQ(AttractCounter, 3);
  EXPECT_EQ(LevelNo, kDemoLevel);
  EXPECT_EQ(DemoGame, 1);
  EXPECT_EQ(DemoCount, 1);
  DemoGame = 0;
  LevelNo = 0;
}

class MenuButtonTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    InitButtonList(menu_lists::Options);
    InitButtonList(menu_lists::InGameOptions);
    InitButtonList(menu_lists::MainMenuTutorial);
    InitButtonList(menu_lists::Continue);
  }
  // The press of a button with the left or right mouse button.
  static int32_t Press(int32_t id, bool right = false) {
    return MenuButton((right ? kEventRight : kEventLeft) | id, 0, 0, nullptr);
  }
};

TEST_F(MenuButtonTest, TheOptionsStepAndWrapWithEitherButton) {
  struct Case {
    const char* name;
    int32_t* setting;
    int32_t id;
    bool right;
    std::vector<int32_t> from, to;
  };
  const Case cases[] = {
      // An out-of-range value counts as the value it wraps to (9 as 1, 0 as 5, 7 as 0).
      {"scroll speed up", &ScrollSpeed, 757, false, {1, 4, 5, 9}, {2, 5, 1, 2}},
      {"scroll speed down", &ScrollSpeed, 757, true, {1, 2, 5, 9, 0}, {5, 1, 4, 5, 4}},
      {"animations", &DisplayAnims, 758, false, {0, 1, 2, 7}, {1, 2, 0, 1}},
      {"animations, right", &DisplayAnims, 758, true, {0, 1, 2}, {1, 2, 0}},
      {"auto scroll", &fAutoScroll, 755, false, {0, 1}, {1, 0}},
      {"auto scroll, right", &fAutoScroll, 755, true, {0, 1}, {1, 0}},
      {"undesirables' clips", &fUndesFlics, 756, true, {0, 1}, {1, 0}},
      {"pause for messages", &fPauseWait, 759, false, {0, 1}, {1, 0}},
  };
  for (const Case& c : cases)
    for (size_t i = 0; i < c.from.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.from[i]));
      *c.setting = c.from[i];
      EXPECT_EQ(Press(c.id, c.right), 1);
      EXPECT_EQ(*c.setting, c.to[i]);
    }
}

// A value the settings file brought in out of range shows as the value a step past the end gives.
TEST_F(MenuButtonTest, ACaptionShowsAnOutOfRangeSettingWrapped) {
  ScrollSpeed = 9;
  DisplayAnims = 7;
  EXPECT_EQ(MenuButton(757, 16, 1, nullptr), 1);
  EXPECT_EQ(MenuButton(758, 16, 1, nullptr), 1);
  EXPECT_EQ(ScrollSpeed, 1);
  EXPECT_EQ(DisplayAnims, 0);
}

TEST_F(MenuButtonTest, TheDemoButtonsShowTheirPopUpAndRestartTheMenu) {
  struct Case {
    int32_t id;
    bool right;
    int32_t answer;  // 0: no click sound
  };
  for (const Case& c : {Case{729, false, 0}, Case{729, true, 0}, Case{743, false, 1},
                        Case{746, true, 1}}) {
    SCOPED_TRACE(c.id);
    MessageRing[kSpareMessage] = {};
    ModeChangeRequest = 0;
    After(20, [] { Key(27); });
    EXPECT_EQ(Press(c.id, c.right), c.answer);
    EXPECT_EQ(MessageRing[kSpareMessage].textId, 1064);
    EXPECT_EQ(ModeChangeRequest, 1);
    EXPECT_EQ(CurrentMode, kModeMainMenu);
  }
}

TEST_F(MenuButtonTest, ANewGameStartsTheFirstLevelOutOfADemo) {
  for (int32_t id : {744, 745}) {
    Enter(kModeMainMenu);
    ClearModeStack();
    LevelNo = 7;
    DemoGame = 1;
    EXPECT_EQ(Press(id), 1);
    EXPECT_EQ(LevelNo, 0);
    EXPECT_EQ(DemoGame, 0);
    EXPECT_EQ(CurrentMode, kModeNetGame);
  }
}

// Abandoning the game from the in-game options pops past everything above ExitGame; declining
// only restarts the menu.
TEST_F(MenuButtonTest, AbandoningTheGamePopsToExitGame) {
  for (int32_t answer : {'y', 'n'}) {
    SCOPED_TRACE(static_cast<char>(answer));
    ClearModeStack();
    for (int32_t m : {kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame, kModeScrollMap,
                      kModeFromInGameOpts})
      ModeStack[++ModeDepth] = m;
    Enter(kModeInGameOpts);
    After(20, [answer] { Key(answer); });
    EXPECT_EQ(Press(749), 1);
    EXPECT_EQ(MessageRing[kSpareMessage].textId, 321);
    EXPECT_EQ(CurrentMode, answer == 'y' ? kModeExitGame : kModeInGameOpts);
    EXPECT_EQ(ModeChangeRequest, 1);
  }
}

// Until the start of a mission is saved, neither the restart nor the save button shows or acts.
TEST_F(MenuButtonTest, RestartAndSaveNeedTheSavedMissionStart) {
  MissionStartSaved = 0;
  for (int32_t id : {730, 750}) {
    MessageRing[kSpareMessage] = {};
    EXPECT_EQ(Press(id), 0) << id;
    EXPECT_EQ(MessageRing[kSpareMessage].textId, 0) << id;
  }
  EXPECT_EQ(CurrentMode, kModeMainMenu);
}

TEST_F(MenuButtonTest, AnIdNotAttachedOrAReleaseDoesNothing) {
  DetachAllButtonLists(Mouse);
  EXPECT_EQ(MenuButton(755, 16, 0, nullptr), 0);
  InitButtonList(menu_lists::Options);
  fAutoScroll = 0;
  EXPECT_EQ(MenuButton(kEventLeft | kEventRelease | 755, 0, 0, nullptr), 0);
  EXPECT_EQ(fAutoScroll, 0);
}

// The slider follows the pointer while it is held, frame by frame.
TEST_F(MenuRunnerTest, DraggingTheMusicSliderChangesTheVolumeAsItMoves) {
  Enter(kModeChangeOpts);
  MusicVolume = 0;
  InitButtonList(menu_lists::Options);
  Button* slider = FindButton(kMusicSliderButton);
  ASSERT_NE(slider, nullptr);
  const int32_t y = slider->y + slider->height / 2;
  std::vector<int32_t> seen;
  After(10, [&] { Press(host::MouseButton::kLeft, slider->x + 20, y); });
  After(22, [&] { seen.push_back(MusicVolume); MoveTo(slider->x + 60, y); });
  After(34, [&] { seen.push_back(MusicVolume); MoveTo(slider->x + 100, y); });
  After(46, [&] { seen.push_back(MusicVolume); Release(host::MouseButton::kLeft, slider->x + 100, y); });
  After(60, [] { ModeChangeRequest = 1; });
  RunMenuScreen(menu_lists::Options, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(seen.size(), 3u);
  // maximum x (position - 4) / (width - 18)
  const auto at = [&](int32_t p) { return 127 * (p - 4) / (slider->width - 18); };
  EXPECT_EQ(seen, (std::vector<int32_t>{at(20), at(60), at(100)}));
  EXPECT_EQ(MusicVolume, at(100));
}

// The options change SYSTEM.INI when the program writes its settings back.
TEST_F(MenuRunnerTest, ChangedOptionsAreWrittenBack) {
  fAutoScroll = 1;
  ScrollSpeed = 3;
  ClearModeStack();
  ModeStack[++ModeDepth] = kModeMainMenu;
  After(10, [] { ClickButton(755); });
  After(30, [] { ClickButton(757, true); });
  After(50, [] { ClickButton(753); });
  RunMode(kModeChangeOpts);
  std::snprintf(SettingsDir, sizeof SettingsDir, "c:\\settings\\");
  WriteSettings();
  const std::string ini = ReadText("settings/SYSTEM.INI");
  EXPECT_NE(ini.find("AutoScroll=No"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ScrollSpeed=2"), std::string::npos) << ini;
}

TEST_F(MenuTest, TheInGameOptionsHoldTheGameOnlyOnOneMachine) {
  for (int32_t nodes : {1, 2}) {
    ClearModeStack();
    ModeStack[++ModeDepth] = kModeExitGame;
    CurrentMode = kModeScrollMap;
    NumNodes.store(nodes);
    MenuPause.store(0);
    RunMode(kModeToInGameOpts);
    EXPECT_EQ(MenuPause.load(), nodes == 1 ? 1 : 0) << nodes;
    EXPECT_EQ(CurrentMode, kModeInGameOpts);
    EXPECT_EQ(ModeStack[ModeDepth], kModeFromInGameOpts);
  }
  NumNodes.store(1);
  MenuPause.store(0);
}

TEST_F(MenuTest, LeavingTheInGameOptionsGivesThePanelPaletteAndPointerBack) {
  LevelNo = 0;
  SelectLevelTables();
  ReadMapFile(CurrentMap->mapFile);
  uint8_t cmap[768];
  std::memcpy(cmap, MapPalette, sizeof cmap);
  std::memset(MapPalette, 0, sizeof MapPalette);
  DetachAllButtonLists(Mouse);
  SetCursorSprite(Mouse, GetSpriteFrame(kPointerMenu));
  MenuPause.store(1);
  ClearModeStack();
  ModeStack[++ModeDepth] = kModeScrollMap;
  RunMode(kModeFromInGameOpts);
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  EXPECT_EQ(std::memcmp(MapPalette, cmap, sizeof cmap), 0);
  EXPECT_EQ(Mouse->pointerImage, GetSpriteFrame(kPointerDefault));
  EXPECT_NE(FindButtonIn(GamePanelList[0].id, GamePanelList), nullptr);
  EXPECT_EQ(FindButton(GamePanelList[0].id), &GamePanelList[0]);
  EXPECT_EQ(MenuPause.load(), 0);
  FreeMap();
}

// Input before InputNotBefore is taken but not answered; a press of either button counts.
TEST_F(MenuTest, InputCountsFromInputNotBeforeOn) {
  InputNotBefore = InternalClock + 5;
  Key('a');
  EXPECT_EQ(AnyInputOrTimeout(), 0);
  EXPECT_EQ(LastKey, 0) << "the early key is lost";
  InputNotBefore = InternalClock;
  EXPECT_EQ(AnyInputOrTimeout(), 0) << "no input";
  for (host::MouseButton button : {host::MouseButton::kLeft, host::MouseButton::kRight}) {
    Click(button, 100, 100);
    PumpMessages();
    EXPECT_EQ(AnyInputOrTimeout(), 1);
  }
  // Clearing the clicks forgets a press and ends this machine's pause.
  GamePaused.store(1);
  Click(host::MouseButton::kLeft, 100, 100);
  PumpMessages();
  ClearMouseClicks();
  EXPECT_EQ(AnyInputOrTimeout(), 0);
  EXPECT_EQ(GamePaused.load(), 0);
}

// Every menu button's row has a caption or a press, no id twice, and every listed button a row.
TEST(MenuButtonRows, EveryListedButtonHasOneRow) {
  for (int32_t i = 0; i < MenuButtonRowCount; ++i)
    for (int32_t j = i + 1; j < MenuButtonRowCount; ++j)
      EXPECT_NE(MenuButtonRows[i].id, MenuButtonRows[j].id);
  for (Button* const* list = AllMenuLists; *list; ++list)
    for (const Button* b = *list; b->pointerSprite != 0; ++b) {
      int32_t rows = 0;
      for (int32_t i = 0; i < MenuButtonRowCount; ++i) rows += MenuButtonRows[i].id == b->id;
      EXPECT_EQ(rows, 1) << b->id;
      EXPECT_EQ(b->pointerSprite, kPointerMenu) << b->id;
    }
}

}  // namespace
