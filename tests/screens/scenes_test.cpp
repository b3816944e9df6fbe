// The title, the introduction text, the scenes of the briefings and the level's end, the end of
// the game, and the still stand-in the clips are shown with meanwhile.
#include <cstring>
#include <string>
#include <vector>

#include "city/game_state.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "game/screen_requests.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "screens/introduction.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "screens/scenes.h"
#include "tests/screens/menu_fixture.h"
#include "tests/support/game_folder.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"

namespace {

using testsupport::MenuTest;
using Stack = std::vector<int32_t>;

Stack CurrentStack() { return Stack(ModeStack + 1, ModeStack + 1 + ModeDepth); }
void Place(const Stack& stack) {
  ClearModeStack();
  for (int32_t m : stack) ModeStack[++ModeDepth] = m;
}

uint64_t ScreenHash() {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < kWorkBufferSize / 2; ++i) h = (h ^ WorkBuffer[i]) * 1099511628211ull;
  return h;
}

// The letters of the introduction: character and colour, in slot order.
struct Letter {
  char c;
  int32_t colour;
  bool operator==(const Letter&) const = default;
};
std::vector<Letter> Letters() {
  std::vector<Letter> letters;
  for (uint32_t s = 0; s < kSharedSlots; ++s) {
    const OPPN* r = OppnAtSlot(s);
    if (r->id != 0 && r->main_prg.row() == PRG_Text_prg) letters.push_back({static_cast<char>(r->id), r->teamno});
  }
  return letters;
}

class TitleTest : public MenuTest {};

TEST_F(TitleTest, EachPictureGivesWayToAKeyAtOnce) {
  Place({kModeExit2Dos, kModeMainMenu});
  std::vector<uint64_t> shown;
  for (int32_t at : {3, 6, 9})
    After(at, [&] {
      shown.push_back(ScreenHash());
      Key(' ');
    });
  const int32_t start = InternalClock;
  RunMode(kModeShowTitle);
  EXPECT_LT(InternalClock - start, 20);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  EXPECT_EQ(CurrentMode, kModeMainMenu);
  EXPECT_EQ(BackgroundPic, nullptr);
}

TEST_F(TitleTest, EachPictureGoesByItselfAfterFourSeconds) {
  Place({kModeExit2Dos, kModeMainMenu});
  const int32_t start = InternalClock;
  RunMode(kModeShowTitle);
  EXPECT_GE(InternalClock - start, 3 * 240);
  EXPECT_LT(InternalClock - start, 3 * 240 + 10);
}

class IntroTextTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    kept_ = TextTable[1024];
    TextTable[1024] = text_;
    Place({kModeExit2Dos, kModeMainMenu});
  }
  void TearDown() override {
    TextTable[1024] = kept_;
    MenuTest::TearDown();
  }
  // A highlighted line, an empty line and a plain one.
  char text_[16] = ".AB\xC0\xC0" "CD";
  char* kept_ = nullptr;
};

TEST_F(IntroTextTest, LinesComeAsLettersEvery27FramesAndEndAfterTheLast) {
  std::vector<std::vector<Letter>> seen;
  for (int32_t frame : {1, 29, 56}) After(3 * frame + 1, [&] { seen.push_back(Letters()); });
  const int32_t start = InternalClock;
  RunMode(kModeIntroText);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (std::vector<Letter>{{'A', 48}, {'B', 48}}));
  EXPECT_EQ(seen[1], seen[0]) << "the empty line is a gap";
  EXPECT_EQ(seen[2], (std::vector<Letter>{{'A', 48}, {'B', 48}, {'C', 16}, {'D', 16}}));
  // Lines at frames 0, 27 and 54; the end 27 frames after the last, at 3 ticks a frame.
  EXPECT_NEAR(InternalClock - start, 3 * 81, 6);
  EXPECT_EQ(CurrentMode, kModeMainMenu);
  EXPECT_EQ(ViewRect.y, 32);
}

TEST_F(IntroTextTest, AKeyEndsIt) {
  After(30, [] { Key(' '); });
  const int32_t start = InternalClock;
  RunMode(kModeIntroText);
  EXPECT_LT(InternalClock - start, 40);
  EXPECT_EQ(CurrentMode, kModeMainMenu);
}

// A letter flies in from beyond its place over 20 frames, rests, and then rises until its bottom
// leaves the top of the clip window.
TEST_F(IntroTextTest, ALetterFliesInThenRisesOutOfTheWindow) {
  ResetOppnList();
  OPPN* rec = AllocOppn();
  AddOppn(&ProtoOppn, rec, 0, 0);
  rec->scrnx = 300;
  rec->scrny = kIntroLineY;
  rec->blkypos = 10;
  rec->task = -1;
  rec->infostr = 0;
  Text_prg(rec);
  const int32_t start = rec->activity;
  EXPECT_NE(start, 0);
  EXPECT_EQ(rec->xadjust, start * 19 / 20);
  for (int32_t t = 2; t <= 20; ++t) Text_prg(rec);
  EXPECT_EQ(rec->xadjust, 0);
  for (int32_t t = 21; t <= 27; ++t) Text_prg(rec);
  EXPECT_EQ(rec->yadjust, 0);
  Text_prg(rec);  // the rise's first frame
  EXPECT_EQ(rec->yadjust, -2);
  const int32_t top = 405;
  ClipWindow.top = top;
  int32_t frames = 1;
  while (rec->id != 0 && frames < 200) {
    Text_prg(rec);
    ++frames;
  }
  EXPECT_EQ(rec->id, 0);
  EXPECT_EQ(kIntroLineY - 2 * frames + 10 < top, true);
  EXPECT_EQ(SkipTextLine("ab\xC0" "cd"), std::string("cd"));
  EXPECT_EQ(SkipTextLine("ab"), std::string(""));
}

class SceneTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    LevelNo = 0;
    SelectLevelTables();
    Place({kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame, kModeScrollMap});
  }
  void TearDown() override {
    LevelNo = 0;
    EndReason = 0;
    fCDFlics = 0;
    if (MapFile) FreeMap();
    MenuTest::TearDown();
  }
};

// The briefing reveals a letter every 3 ticks from the screen's start; the second briefing shows
// the whole text at once. Both end by giving the game its panel back.
TEST_F(SceneTest, TheBriefingRevealsItsTextLetterByLetter) {
  for (int32_t mode : {kModeBriefing, kModeBriefing2}) {
    SCOPED_TRACE(GameModes[mode].name);
    Place({kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame, kModeScrollMap});
    std::vector<std::pair<int32_t, size_t>> seen;
    for (int32_t at : {31, 61})
      After(at, [&] { seen.push_back({InternalClock - MenuScreenStart, std::strlen(SceneTextShown)}); });
    After(70, [] { ClickButton(kContinueButton); });
    std::string clip;
    After(5, [&] { clip = SpoolName; });
    RunMode(mode);
    EXPECT_EQ(clip, "MISSION_.");
    ASSERT_EQ(seen.size(), 2u);
    if (mode == kModeBriefing) {
      // The text seen by the frame before: within a frame of the clock's letters.
      for (const auto& [ticks, length] : seen) EXPECT_NEAR(static_cast<double>(length), ticks / 3.0, 1.5);
    } else {
      EXPECT_GT(seen[0].second, 30u);
      EXPECT_EQ(seen[0].second, seen[1].second);
    }
    EXPECT_EQ(CurrentMode, kModeFromInGameOpts);
  }
}

// A level whose successor is on the same map goes straight on to the briefing; the city stays.
TEST_F(SceneTest, ALevelOnTheSameMapQueuesTheNextMissionWithoutAScreen) {
  LevelNo = 2;
  SelectLevelTables();
  Place({kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame});
  SpoolName[0] = '\0';
  RunMode(kModeLevelComplete);
  EXPECT_EQ(LevelNo, 3);
  EXPECT_EQ(CurrentLevel, &LevelTable[3]);
  EXPECT_EQ(CurrentMode, kModeStartMission);
  EXPECT_EQ(CurrentStack(), (Stack{kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame, kModeScrollMap,
                                   kModeBriefing, kModeReStartMission, kModeSaveStart}));
  EXPECT_EQ(std::string(SpoolName), "") << "no scene was shown";
}

// A level whose successor is on another map shows the map's end scene, loads the new map as a
// level of the running game and adds the map's introduction.
TEST_F(SceneTest, ALevelOnANewMapShowsTheEndSceneAndLoadsTheNextMap) {
  LevelNo = 9;
  fCDFlics = 1;
  SelectLevelTables();
  Place({kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame});
  std::string clip;
  After(10, [&] { clip = SpoolName; });
  After(20, [] { ClickButton(kContinueButton); });
  RunMode(kModeLevelComplete);
  EXPECT_EQ(clip, MapTable[LevelTable[9].mapIndex].endClip);
  EXPECT_EQ(LevelNo, 10);
  EXPECT_EQ(fCDFlics, 0);
  EXPECT_NE(MapFile, nullptr);
  EXPECT_EQ(CurrentMode, kModeStartMission);
  EXPECT_EQ(CurrentStack(), (Stack{kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame, kModeScrollMap,
                                   kModeBriefing, kModeMapIntro, kModeReStartMission, kModeSaveStart}));
}

TEST_F(SceneTest, TheLastLevelEndsTheCampaignWithTheClosingClip) {
  LevelNo = 5;
  SelectLevelTables();
  Place({kModeExit2Dos, kModeMainMenu, kModeEndGame, kModeExitGame});
  After(10, [] { Key(' '); });
  const int32_t start = InternalClock;
  RunMode(kModeLevelComplete);
  EXPECT_LT(InternalClock - start, 30) << "a key ends the clip";
  EXPECT_EQ(LevelNo, 0);
  EXPECT_EQ(CurrentMode, kModeExitGame);
}

// The end of the game by its reason: the text and speech of the table, none for a reason without
// a row; the won game has no end screen and a closing clip that a key does not end.
TEST_F(SceneTest, TheEndOfTheGameShowsItsReason) {
  struct Case {
    int32_t reason;
    const char* speech;
    bool text;
  };
  const Case cases[] = {{1, "?", true},      {2, "?", true},      {3, "?", true},
                        {4, "L_BANK", true}, {5, "L_NOHQ", true}, {6, "L_TAX", true},
                        {7, "L_FAIL", true}, {8, "L_XDON", true}, {9, "?", false},
                        {11, "?", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Place({kModeExit2Dos, kModeMainMenu});
    EndReason = c.reason;
    std::string clip, speech, shown;
    After(12, [&] {
      clip = SpoolName;
      speech = EndSpeech;
      shown = SceneTextShown;
    });
    After(20, [] { ClickButton(kContinueButton); });
    After(40, [] { Key(' '); });
    RunMode(kModeShowEndGame);
    EXPECT_EQ(clip, "DIE_.");
    EXPECT_EQ(speech, c.speech);
    EXPECT_EQ(!shown.empty(), c.text) << shown;
    EXPECT_EQ(EndReason, 0);
    EXPECT_EQ(CurrentMode, kModeMainMenu);
  }
  Place({kModeExit2Dos, kModeMainMenu});
  EndReason = 10;
  std::string clip;
  After(5, [&] {
    clip = SpoolName;
    Key(' ');
  });
  const int32_t start = InternalClock;
  RunMode(kModeShowEndGame);
  EXPECT_EQ(clip, "COMPLETE.");
  EXPECT_GE(InternalClock - start, 120) << "a key ended the closing clip";
  EXPECT_EQ(EndReason, 0);
  EXPECT_EQ(CurrentMode, kModeMainMenu);
}

class StillClipTest : public MenuTest {};

// A clip shows its first frame at its place once asked for, then counts as finished 120 ticks on.
TEST_F(StillClipTest, AClipIsItsFirstFrameFor120Ticks) {
  InitSpoolFlic(FlicsDir, "MISSION_.", 0, 0, 0);
  EXPECT_EQ(ClipStarting, 1);
  EXPECT_EQ(bSpoolReady, 1);
  const uint64_t before = ScreenHash();
  PlaySpoolFrame(1);
  EXPECT_EQ(ClipStarting, 0);
  EXPECT_NE(ScreenHash(), before);
  const int32_t shown = InternalClock;
  while (!SpoolEnded && InternalClock - shown < 200) {
    WaitForClockTick();
    PlaySpoolFrame(1);
  }
  EXPECT_EQ(InternalClock - shown, 120);
  EXPECT_EQ(ClipFinished, 1);
  StopSpool();
  EXPECT_EQ(bSpoolReady, 0);
}

TEST_F(StillClipTest, AMissingClipFallsBackOrIsFatal) {
  InitSpoolFlic(FlicsDir, "NO_SUCH.", 0, 0, 0);  // an underscore: the default clip
  EXPECT_EQ(bSpoolReady, 1);
  EXPECT_EQ(std::string(SpoolName), "NO_SUCH.");
  StopSpool();
  EXPECT_NE(testsupport::ExpectFatal([] { InitSpoolFlic(FlicsDir, "NOSUCH.", 0, 0, 0); }).find("NOSUCH.FLC"),
            std::string::npos);
}

TEST_F(StillClipTest, AModalClipEndsAtAKeyUnlessItMayNotBeSkipped) {
  for (int32_t flags : {0x640, 0x1640}) {
    After(10, [] { Key(' '); });
    const int32_t start = InternalClock;
    PlaySpoolModal(FlicsDir, "COMPLETE.", flags);
    if (flags & kClipUnskippable)
      EXPECT_EQ(InternalClock - start, 120);
    else
      EXPECT_LT(InternalClock - start, 20);
    work_.clear();
  }
}

}  // namespace
