// The mode table and the mode stack: the sequences the game is built from, the house test of
// PopMode, and the two fatal errors.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "world/houses.h"
#include "game/command_streams.h"
#include "platform/clips.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "tests/support/game_folder.h"

namespace {

using testsupport::ExpectFatal;
using Stack = std::vector<int32_t>;

// Entries start at slot 1, which is the bottom, and ModeStack[ModeDepth] is the top: a depth of 2
// copies slots 1 and 2.
Stack CurrentStack() { return Stack(ModeStack + 1, ModeStack + 1 + ModeDepth); }

// Writes the stack and the current mode directly, bottom entry first, so none of the rules of
// SetMode or PopMode apply while a case is prepared. Slots above the new depth keep their old
// contents.
void Place(const Stack& stack, int32_t current) {
  ModeDepth = static_cast<int32_t>(stack.size());
  for (size_t i = 0; i < stack.size(); ++i) ModeStack[i + 1] = stack[i];
  CurrentMode = current;
}

HOUSE shown{};

// The selected house: ours, with its id, standing.
void SelectHouse() {
  // Cleared first because the tests below alter this shared house; the id must equal CurrHouseID
  // for the house to pass PopMode's check.
  shown = {};
  shown.id = 77;
  shown.owner = 1;
  shown.state = 3;
  CurrHouse = &shown;
  CurrHouseID = 77;
}

class ModeStackTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    UseGameGraphics();  // the panels start the view window's default clip
  }
};

// One worked case: `stack` and `current` are put in place, `run` makes the mode calls, and the
// result is compared with the expected fields. Stacks are written bottom first and do not include
// the current mode.
struct Sequence {
  const char* name;
  Stack stack;
  int32_t current;
  std::function<void()> run;
  Stack expectStack;
  int32_t expectCurrent;
  bool houseKept;  // CurrHouse is still the selected house afterwards
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class ModeSequenceTest : public ModeStackTest, public ::testing::WithParamInterface<Sequence> {};

// ModeChangeRequest is expected to be 1 after all the sequences, also the one whose ReturnToMode
// finds no entry. The house is compared by address, so this checks whether the selection was kept,
// not what the house contains.
TEST_P(ModeSequenceTest, LeavesTheStackAndModeExpected) {
  const Sequence& s = GetParam();
  Place(s.stack, s.current);
  SelectHouse();
  s.run();
  EXPECT_EQ(CurrentStack(), s.expectStack);
  EXPECT_EQ(CurrentMode, s.expectCurrent);
  EXPECT_EQ(ModeChangeRequest, 1);
  EXPECT_EQ(CurrHouse == &shown, s.houseKept);
}

constexpr int32_t kExit = kModeExit2Dos, kMenu = kModeMainMenu, kMap = kModeScrollMap;
const Stack kInGame = {kExit, kMenu, kModeEndGame, kModeExitGame};

// SetMode pushes the mode being left, if its row allows that, and makes its argument current;
// PopMode makes the top entry current and drops the mode it leaves. The case's name becomes part
// of the test's name, so it must be unique and hold only characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Worked, ModeSequenceTest,
    ::testing::Values(
        Sequence{"StartOfTheProgram", {}, kExit,
                 [] { SetMode(kMenu); SetMode(kModeShowTitle); },
                 {kExit, kMenu}, kModeShowTitle, true},
        Sequence{"TitleThenMainMenuThenTheEnd", {kExit, kMenu}, kModeShowTitle,
                 [] { PopMode(); PopMode(); },
                 {}, kExit, true},
        Sequence{"NewGameQueue", {kExit, kMenu}, kModeNetGame,
                 [] {
                   // MainMenu comes off the stack and is current again, leaving only Exit2Dos
                   // below it.
                   PopMode();                  // NetGame
                   // Leaving MainMenu pushes it, so the next pop comes back to it.
                   SetMode(kModeStartGame);
                   PopMode();                  // StartGame
                   // From here each call pushes the mode set just before it, so the queue is built
                   // in the reverse of its running order: StartMission runs first, then SaveStart,
                   // ReStartMission and so on down to the map.
                   SetMode(kModeEndGame);
                   SetMode(kModeExitGame);
                   SetMode(kMap);
                   SetMode(kModeBriefing);
                   SetMode(kModeMapIntro);
                   SetMode(kModeReStartMission);
                   SetMode(kModeSaveStart);
                   SetMode(kModeStartMission);
                 },
                 {kExit, kMenu, kModeEndGame, kModeExitGame, kMap, kModeBriefing, kModeMapIntro,
                  kModeReStartMission, kModeSaveStart},
                 kModeStartMission, true},
        Sequence{"TheOneShotsRunDownToTheMap",
                 {kExit, kMenu, kModeEndGame, kModeExitGame, kMap, kModeBriefing, kModeMapIntro,
                  kModeReStartMission, kModeSaveStart},
                 kModeStartMission, [] { for (int i = 0; i < 5; ++i) PopMode(); },
                 kInGame, kMap, true},
        Sequence{"EndOfTheGame", {kExit, kMenu, kModeEndGame}, kModeExitGame,
                 [] { PopMode(); PopMode(); SetMode(kModeShowEndGame); },
                 {kExit, kMenu}, kModeShowEndGame, true},
        Sequence{"InGameOptionsPassTheModeThatIsNotPushed", kInGame, kMap,
                 [] { SetMode(kModeToInGameOpts); SetMode(kModeFromInGameOpts);
                      // ToInGameOpts was left without being pushed, but FromInGameOpts is pushed
                      // here, so it is the next mode to run when the options are popped.
                      SetMode(kModeInGameOpts); },
                 {kExit, kMenu, kModeEndGame, kModeExitGame, kMap, kModeFromInGameOpts},
                 kModeInGameOpts, true},
        Sequence{"InGameOptionsBackToTheMap",
                 {kExit, kMenu, kModeEndGame, kModeExitGame, kMap, kModeFromInGameOpts},
                 kModeInGameOpts, [] { PopMode(); PopMode(); },
                 kInGame, kMap, true},
        Sequence{"HouseScreenComesBackWhileTheHouseIsValid", {kExit, kMap}, kModeHouseData,
                 [] { SetMode(kModeAssignTenant); PopMode(); },
                 {kExit, kMap}, kModeHouseData, true},
        Sequence{"ABarrierCutsAtTheLowestBarrierEntry", {kExit, kMap}, kModeHouseData,
                 [] { SetMode(kModeFactory); PopMode(); },
                 {kExit}, kMap, false},
        Sequence{"SettingTheCurrentModePushesIt", {kExit}, kMenu, [] { SetMode(kMenu); },
                 {kExit, kMenu}, kMenu, true},
        Sequence{"EstateAgentWithoutAMapEntryKeepsTheStack", {kExit}, kMenu,
                 [] { SetMode(kModeEstateAgent); },
                 {kExit, kMenu}, kModeEstateAgent, false},
        Sequence{"EstateAgentKeepsTheLowerOfTwoMapEntries",
                 {kExit, kMap, kModeHouseData, kMap}, kModeSiteData,
                 [] { SetMode(kModeEstateAgent); },
                 {kExit, kMap}, kModeEstateAgent, false},
        Sequence{"ReturnToAModeOnTheStackTwiceCutsAtTheLowerOne",
                 {kExit, kMap, kModeHouseData, kMap}, kModeSiteData,
                 [] { EXPECT_EQ(ReturnToMode(kMap), 1); EXPECT_EQ(ClipFinished, 1); },
                 {kExit}, kMap, true},
        Sequence{"ReturnToTheCurrentModeRestartsIt", {kExit, kMenu}, kModeShowTitle,
                 [] { EXPECT_EQ(ReturnToMode(kModeShowTitle), 1); },
                 {kExit, kMenu}, kModeShowTitle, true},
        Sequence{"ReturnToAnAbsentModeChangesNothing", {kExit, kMenu}, kModeShowTitle,
                 [] { EXPECT_EQ(ReturnToMode(kMap), 0); EXPECT_EQ(ClipFinished, 0); },
                 {kExit, kMenu}, kModeShowTitle, true},
        Sequence{"LevelCompleteTakesTheMapsPlace", kInGame, kMap,
                 [] {
                   // The map is current and not on the stack, so this restarts it and leaves the
                   // stack alone. The pop then drops the map and makes ExitGame current, and
                   // SetMode pushes ExitGame again. The stack ends as it began, and popping
                   // LevelComplete would go on to ExitGame instead of the map.
                   ASSERT_EQ(ReturnToMode(kMap), 1);
                   PopMode();
                   SetMode(kModeLevelComplete);
                 },
                 kInGame, kModeLevelComplete, true}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

TEST_F(ModeStackTest, PoppingSetsTheClipFinishedMark) {
  Place({kExit}, kMenu);
  PopMode();
  EXPECT_EQ(ClipFinished, 1);
}

// HouseData and Homebase both need the house, so one pop from AssignTenant passes over both and
// lands on the map, with only Exit2Dos left below. The selection is cleared on the way.
TEST_F(ModeStackTest, AHouseScreenWhoseHouseHasGoneIsSkippedWithEveryHouseScreenBelowIt) {
  // Each change breaks one condition that SelectHouse set up, so each is shown to be enough by
  // itself.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"another owner", [] { shown.owner = 2; }},
      {"another id", [] { shown.id = 78; }},
      {"dying", [] { shown.state = kHouseDying; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Place({kExit, kMap, kModeHomebase, kModeHouseData}, kModeAssignTenant);
    SelectHouse();
    // Must follow SelectHouse, which would otherwise restore the field.
    change();
    // The pop in the previous round left the mark at 1, which would hide a pop that fails to set
    // it.
    ClipFinished = 0;
    PopMode();
    EXPECT_EQ(CurrentMode, kMap);
    EXPECT_EQ(CurrentStack(), (Stack{kExit}));
    EXPECT_EQ(CurrHouse, nullptr);
    EXPECT_EQ(ClipFinished, 1);
  }
}

// No house is selected here, and the test depends on CurrHouse being null: PopMode then has
// nothing to find invalid and returns to HouseData.
TEST_F(ModeStackTest, AHouseScreenWithoutASelectedHouseIsAccepted) {
  Place({kExit, kMap, kModeHouseData}, kModeAssignTenant);
  PopMode();
  EXPECT_EQ(CurrentMode, kModeHouseData);
  EXPECT_EQ(CurrentStack(), (Stack{kExit, kMap}));
}

TEST_F(ModeStackTest, AFullStackIsFatalEvenWhenNothingWouldBePushed) {
  // The parentheses matter: they ask for kModeStackSize copies of kMap, where braces would give a
  // list of two entries.
  Place(Stack(kModeStackSize, kMap), kModeWorldRadar);  // WorldRadar is never pushed
  EXPECT_EQ(ExpectFatal([] { SetMode(kModeCityHall); }), "Error = Too many Modes on stack!\n");
  // Fifteen entries still take one more.
  Place(Stack(kModeStackSize - 1, kMap), kMenu);
  // MainMenu is pushed on leaving and takes the last free slot, so the limit itself is a legal
  // depth.
  SetMode(kModeChangeOpts);
  EXPECT_EQ(ModeDepth, kModeStackSize);
}

TEST_F(ModeStackTest, PoppingAnEmptyStackIsFatalAlsoAfterABarrierCut) {
  Place({}, kMenu);
  EXPECT_EQ(ExpectFatal([] { PopMode(); }), "Error = Attempt to pull off empty stack\n");
  // Popping out of Factory cuts the HouseData entry away first, so a stack of one entry is already
  // empty when the next mode is wanted.
  Place({kModeHouseData}, kModeFactory);
  EXPECT_EQ(ExpectFatal([] { PopMode(); }), "Error = Attempt to pull off empty stack\n");
}

// The table's own rules.
TEST(ModeTableTest, RowsAreNamedOnceAndConsistent) {
  std::set<std::string> names;
  for (int32_t m = 0; m < kModeCount; ++m) {
    const GameMode& row = GameModes[m];
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second) << "name used twice";
    // The flags must be exactly 0 or 1, since the check below that mapRuns and fullScreen differ
    // means "opposite" only for such values.
    for (int32_t flag : {row.pushOnLeave, row.fullScreen, row.needsHouse, row.popBarrier,
                         row.resetStack, row.mapRuns, row.noMapOrders})
      EXPECT_TRUE(flag == 0 || flag == 1);
    // Comparing the two conditions checks both directions: these two modes must have no handler,
    // and every other mode must have one.
    EXPECT_EQ(row.handler == nullptr, m == kModeShowDemo || m == kModeExit2Dos);
    EXPECT_TRUE(row.function == 0 || row.function == 3 || row.function == 4 ||
                row.function == 10);
    // The map runs exactly under the modes that are not full screen.
    EXPECT_NE(row.mapRuns, row.fullScreen);
    // ScrollMap must have width 0; each other map mode needs 256 to 480, both ends included.
    if (row.mapRuns) {
      EXPECT_TRUE(m == kModeScrollMap ? row.panelWidth == 0
                                      : row.panelWidth >= 256 && row.panelWidth <= 480);
    } else {
      EXPECT_TRUE(row.panelWidth == 0 || row.panelWidth == 800);
    }
    // A house screen is come back to, and the stack is only reset from a map screen.
    if (row.needsHouse) {
      // A mode that is not pushed never becomes a stack entry, so PopMode's house check would have
      // nothing to act on.
      EXPECT_EQ(row.pushOnLeave, 1);
    }
    // This holds one way only: a map mode need not reset the stack.
    if (row.resetStack) {
      EXPECT_EQ(row.mapRuns, 1);
    }
  }
}

// The numbers are written out instead of using the kMode constants, so moving a row fails here
// even when its constant moves with it.
TEST(ModeTableTest, TheModesOtherCodeNamesSitAtTheirNumbers) {
  const std::pair<int32_t, const char*> named[] = {
      {0, "StartGame"},  {1, "ScrollMap"},  {5, "StartMission"}, {7, "ReStartMission"},
      {9, "EstateAgent"}, {11, "CityHall"}, {17, "Prison"},      {20, "SiteData"},
      {22, "Factory"},    {29, "MainMenu"}, {37, "LevelComplete"}, {41, "IntroText"},
      {42, "Exit2Dos"},   {43, "ShowTitle"},
  };
  for (auto [number, name] : named) EXPECT_STREQ(GameModes[number].name, name);
}

}  // namespace
