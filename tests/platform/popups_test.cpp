#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "game/command_streams.h"
#include "platform/clips.h"
#include "game/control_commands.h"
#include "game/step_clock.h"
#include "host/events.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/ffs.h"
#include "platform/fonts.h"
#include "screens/help_boxes.h"
#include "platform/palettes.h"
#include "platform/balance.h"
#include "platform/screenshot.h"
#include "platform/mouse.h"
#include "world/map_view.h"
#include "screens/popups.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sprites.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/transitions_internal.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_flow.h"
#include "world/local_events.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "tests/platform/input_fixture.h"

namespace {

using host::MouseButton;

// Work for the timer's ticks: the pop-up loop runs one tick a frame.
std::map<int32_t, std::function<void()>>* tickWork = nullptr;
void RunTickWork() {
  if (!tickWork) return;
  auto it = tickWork->find(InternalClock);
  if (it != tickWork->end()) it->second();
}

class PopupTest : public testsupport::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // The styles with a bank of their own load it from the data folder.
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/data", Native("data"));
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = FfsOpen("c:\\data\\DATA.FIL", 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
    MessageBuffer = messageBuffer_;
    // The game's shutdown in a test before may have released the ring it had.
    savedRing_ = MessageRing;
    MessageRing = ring_;
    MyTeam = 2;
    tickWork = &work_;
    TimerHook.netTick = RunTickWork;
    TransitionPause = [](int32_t) {};
    StartTimer();
    ShowMouse(Mouse);
  }
  void TearDown() override {
    StopTimer();
    TimerHook = {nullptr};
    tickWork = nullptr;
    TransitionPause = SleepMilliseconds;
    MessageBuffer = nullptr;
    MessageRing = savedRing_;
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    InputTest::TearDown();
  }
  // Does `action` `ticks` ticks after the pop-up opens (the clock counts from now). Every frame
  // takes SeqStep ticks, and the buttons come with the pop-up's second frame.
  void After(int32_t ticks, std::function<void()> action) { work_[InternalClock + ticks] = std::move(action); }
  static void ClickButton(int32_t id) {
    Button* b = FindButton(id);
    ASSERT_NE(b, nullptr) << std::hex << id;
    Click(MouseButton::kLeft, b->x + b->width / 2, b->y + b->height / 2);
  }
  static void Key(int32_t key) { LastKey = key; }

  std::map<int32_t, std::function<void()>> work_;
  char messageBuffer_[kMessageBufferSize] = {};
  MessageRecord ring_[kMessageRingSize + 1] = {};
  MessageRecord* savedRing_ = nullptr;
};

// An open ShowPopupNow shows from the spare record: another machine's message leaves it alone.
TEST_F(PopupTest, AnotherTeamsMessageLeavesTheSpareRecordAsItStands) {
  MessageRing[kSpareMessage].value1 = 5;
  MessageRing[kSpareMessage].value2 = 6;
  MessageRing[kSpareMessage].textId = 7;
  EXPECT_EQ(QueueMessage(1, 3, 3, 70, 80, 90, 0, 0, 1), &MessageRing[kSpareMessage]);
  EXPECT_EQ(MessageRing[kSpareMessage].value1, 5);
  EXPECT_EQ(MessageRing[kSpareMessage].value2, 6);
  EXPECT_EQ(MessageRing[kSpareMessage].textId, 7);
}

TEST_F(PopupTest, TheRingKeepsOnlyMessagesForThisTeamOrEverybody) {
  MessageRecord* other = QueueMessage(0, 1, 3, 0, 0, 10, 0, 0, 5);
  EXPECT_EQ(other, &MessageRing[kSpareMessage]);
  EXPECT_EQ(MessageWrite, 0);
  EXPECT_EQ(PopupDelay, -1);
  MessageRecord* mine = QueueMessage(2, 1, 2, 7, 8, 11, 44, 0x9A000, 5);
  EXPECT_EQ(mine, &MessageRing[0]);
  mine->placeholderValue = 99;
  EXPECT_EQ(QueueMessage(0, 0, 0, 0, 0, 12, 0, 0, 9), &MessageRing[1]);
  EXPECT_EQ(MessageWrite, 2);
  EXPECT_EQ(PopupDelay, 5);
  EXPECT_EQ(MessageRing[0].kind, 2);
  EXPECT_EQ(MessageRing[0].subjectTeam, 1);
  EXPECT_EQ(MessageRing[0].value1, 7);
  EXPECT_EQ(MessageRing[0].value2, 8);
  EXPECT_EQ(MessageRing[0].textId, 11);
  EXPECT_EQ(MessageRing[0].sound, 44);
  EXPECT_EQ(MessageRing[0].picture, 0x9A000);
  EXPECT_EQ(MessageRing[0].placeholderValue, 99);
  EXPECT_EQ(MessageRing[1].placeholderValue, 0);
}

TEST_F(PopupTest, AFullRingDropsTheOldestAndTheNextToShowNeverFallsBehind) {
  for (int32_t i = 0; i < kMessageRingSize - 1; ++i) QueueMessage(0, 0, 2, 0, 0, 100 + i, 0, 0, 0);
  EXPECT_EQ(MessageOldest, 0);
  EXPECT_EQ(MessageShow, 0);
  // The ring tells full from empty by one record: the next message drops the oldest.
  QueueMessage(0, 0, 2, 0, 0, 163, 0, 0, 0);
  EXPECT_EQ(MessageWrite, 0);
  EXPECT_EQ(MessageOldest, 1);
  EXPECT_EQ(MessageShow, 1);
  QueueMessage(0, 0, 2, 0, 0, 164, 0, 0, 0);
  EXPECT_EQ(MessageRing[0].textId, 164);
  EXPECT_EQ(MessageOldest, 2);
  EXPECT_EQ(MessageShow, 2);
  EXPECT_EQ(MessageRing[MessageOldest].textId, 102);

  // Once some have popped up, the next to show stays where it is while the oldest goes.
  MessageShow = 10;
  QueueMessage(0, 0, 2, 0, 0, 165, 0, 0, 0);
  EXPECT_EQ(MessageOldest, 3);
  EXPECT_EQ(MessageShow, 10);
}

TEST_F(PopupTest, QueuedPopUpsWaitForTheShortestDelayAndFollowFrameByFrame) {
  QueueMessage(0, 0, 2, 0, 0, 1, 0, 0, 10);
  QueueMessage(0, 0, 0, 0, 0, 2, 0, 0, 3);
  std::vector<int32_t> answers;
  for (int32_t frame = 1; frame <= 6; ++frame) {
    Key('y');  // accepts a pop-up at once
    answers.push_back(DoPopups(0));
    LastKey = 0;
  }
  EXPECT_EQ(answers, (std::vector<int32_t>{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(PopupDelay, -1);
  EXPECT_EQ(MessageShow, 2);

  // Three in a row still follow one another.
  for (int32_t i = 0; i < 3; ++i) QueueMessage(0, 0, 2, 0, 0, 3 + i, 0, 0, 1);
  answers.clear();
  for (int32_t frame = 1; frame <= 4; ++frame) {
    Key('y');
    answers.push_back(DoPopups(0));
  }
  EXPECT_EQ(answers, (std::vector<int32_t>{1, 1, 1, 0}));
}

TEST_F(PopupTest, NothingPopsUpWhilePausedOrHeldByAMenu) {
  QueueMessage(0, 0, 2, 0, 0, 1, 0, 0, 1);
  GamePaused = 1;
  Key('y');
  EXPECT_EQ(DoPopups(0), 0);
  GamePaused = 0;
  MenuPause = 1;
  EXPECT_EQ(DoPopups(0), 0);
  MenuPause = 0;
  EXPECT_EQ(PopupDelay, 1);
  EXPECT_EQ(DoPopups(0), 1);
}

TEST_F(PopupTest, HelpMessagesStayInTheRingWithoutPoppingUpWhileTheyAreOff) {
  fIgnoreHelpMess = 1;
  QueueMessage(kHelpMessageKind, 0, 2, 0, 0, 1, 0, 0, 1);
  for (int32_t frame = 0; frame < 3; ++frame) {
    Key('y');
    EXPECT_EQ(DoPopups(0), 0);
  }
  EXPECT_EQ(MessageOldest, 0);
  EXPECT_EQ(MessageRing[0].textId, 1);
  EXPECT_EQ(PopupDelay, -1);
  fIgnoreHelpMess = 0;
  QueueMessage(kHelpMessageKind, 0, 2, 0, 0, 2, 0, 0, 1);
  EXPECT_EQ(DoPopups(0), 1);
}

TEST_F(PopupTest, ADefaultPopUpClosesByItselfAfterItsTimeOut) {
  QueueMessage(0, 0, 2, 0, 0, 1, 0, 0, 1);
  int32_t opened = InternalClock;
  EXPECT_EQ(DoPopups(0), 0);
  EXPECT_GE(InternalClock - opened, 1500);
  EXPECT_LT(InternalClock - opened, 1510);
  EXPECT_EQ(PopupDelay, -1);
}

// A text the game step asked to show at once waits for the step to end: the screens show each
// such text after it, in the order they came.
TEST_F(PopupTest, TextsTheStepLeftShowAfterItInTheirOrder) {
  PostLocalEvent({LocalEventKind::kShowTextNow, 1});
  PostLocalEvent({LocalEventKind::kShowTextNow, 2});
  std::vector<int32_t> seen;
  for (int32_t t = 100; t < 3200; t += 100)
    After(t, [&] {
      const int32_t text = MessageRing[kSpareMessage].textId;
      if (seen.empty() || seen.back() != text) seen.push_back(text);
    });
  const int32_t before = InternalClock;
  DrainLocalEvents();
  EXPECT_GE(InternalClock - before, 3000);  // each closed at its own time-out
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
}

TEST_F(PopupTest, StylesWithoutATimeOutWaitForTheAnswer) {
  for (int32_t style : {1, 13}) {
    QueueMessage(style, 0, 2, 0, 0, 1, 0, 0, 1);
    After(1600, [] { Key('y'); });
    int32_t opened = InternalClock;
    EXPECT_EQ(DoPopups(0), 1) << style;
    EXPECT_GE(InternalClock - opened, 1600) << style;
  }
}

TEST_F(PopupTest, AnswersComeFromKeysAndButtons) {
  struct Case {
    int32_t list;
    std::function<void()> act;
    int32_t answer;
  } cases[] = {
      {kPopupListAcceptCancel, [] { Key(13); }, 1},
      {kPopupListAcceptCancel, [] { Key('Y'); }, 1},
      {kPopupListAcceptCancel, [] { Key(27); }, 0},
      {kPopupListAcceptCancel, [] { Key(' '); }, 0},
      {kPopupListAcceptCancel, [] { Key('n'); }, 0},
      {kPopupListAcceptCancel, [] { ClickButton(kPopupAccept); }, 1},
      {kPopupListAcceptCancel, [] { ClickButton(kPopupCancel); }, 0},
      {kPopupListCancelNext, [] { ClickButton(kPopupNext); }, kPopupNext},
      {kPopupListAcceptCancel, [] { Click(MouseButton::kRight, 600, 100); }, 0},  // the panel area
      {kPopupListAcceptCancel, [] { ModeChangeRequest = 1; }, 0},
  };
  for (const Case& c : cases) {
    After(11, c.act);
    EXPECT_EQ(ShowPopupNow(0, 0, 2, 0, 0, 1, 0, 0, PopupButtonList(c.list)), c.answer);
    EXPECT_LT(InternalClock, 1000);  // well before the time-out
    ModeChangeRequest = 0;
  }
  // A screen's own list: its buttons' ids are its own, and the answer is the pop-up's.
  Button own[] = {PopupButtonList(kPopupListCancelNext)[0], Button{}};
  own[0].id = kPopupView;
  After(11, [] { ClickButton(kPopupView); });
  EXPECT_EQ(ShowPopupNow(0, 0, 2, 0, 0, 1, 0, 0, own), kPopupView);
}

TEST_F(PopupTest, TheClipPopUpIgnoresARightClickAndPlacesItsButtonsInAColumn) {
  // The pop-up's clip is the default clip of the graphics folder.
  testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/gfx", Native("gfx"));
  std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
  GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsDirectAccess);
  ASSERT_NE(GfxFfs, nullptr);
  std::vector<int32_t> ys;
  After(11, [&] {
    for (int32_t id : {kPopupAccept, kPopupCancel}) {
      Button* b = FindButton(id);
      EXPECT_EQ(b->x, 118 + 514);
      ys.push_back(b->y);
    }
    Click(MouseButton::kRight, 600, 100);
  });
  After(16, [] { Key('y'); });
  EXPECT_EQ(ShowPopupNow(3, 0, 2, 0, 0, 1, 0, 1, PopupButtonList(kPopupListAcceptCancel)), 1);
  // (416 - (-2) - 40) / (2 + 3) x (i + 1) below the top at 32.
  EXPECT_EQ(ys, (std::vector<int32_t>{32 + 75 * 2, 32 + 75 * 3}));
  EXPECT_EQ(ClipStarting, 0) << "the clip showed";
  StopSpool();
  FfsClose(GfxFfs);
  GfxFfs = nullptr;
}

TEST_F(PopupTest, TheGoToButtonShowsOnlyForAPlace) {
  for (int32_t value1 : {0, 12}) {
    int32_t visible = -1;
    After(9, [&] { visible = FindButton(kPopupGoTo)->visible; });
    After(10, [] { Key(27); });
    ShowPopupNow(0, 0, 2, value1, 5, 1, 0, 0, nullptr);
    EXPECT_EQ(visible, value1 != 0 ? 1 : 0) << value1;
  }
  // Placed in a row: (344 - (-2) - 40) / (n + 1) x i right of the window at 228.
  std::vector<int32_t> xs;
  After(9, [&] {
    for (int32_t id : {kPopupAccept, kPopupGoTo}) xs.push_back(FindButton(id)->x);
  });
  After(10, [] { ClickButton(kPopupGoTo); });
  EXPECT_EQ(ShowPopupNow(0, 0, 2, 12, 5, 1, 0, 0, nullptr), 0);
  EXPECT_EQ(xs, (std::vector<int32_t>{228 + 102, 228 + 204}));
}

TEST_F(PopupTest, APopUpGivesTheScreenBackWhatItTookAndAsksForARebuild) {
  Button screen[] = {PopupButtonList(kPopupListAcceptCancel)[0], Button{}};
  screen[0].id = 0x301;
  InitButtonList(screen);
  GameWindowMode = 1;
  PointerSprite = 0x1234;
  fPauseWait = 1;
  ModeChangeRequest = 1;  // asked for before the pop-up: kept aside, and given back
  int32_t during[4] = {};
  After(9, [&] {
    during[0] = GameWindowMode;
    during[1] = PointerSprite;
    during[2] = MenuPause;
    during[3] = FindButton(0x301) != nullptr;
  });
  After(10, [] { Key('y'); });
  EXPECT_EQ(ShowPopupNow(0, 0, 2, 0, 0, 1, 0, 0, nullptr), 1);
  EXPECT_EQ(during[0], 2);
  EXPECT_EQ(during[1], 0);
  EXPECT_EQ(during[2], 1);  // one machine: the game waits while it is up
  EXPECT_EQ(during[3], 0);
  EXPECT_EQ(GameWindowMode, 1);
  EXPECT_EQ(PointerSprite, 0x1234);
  EXPECT_EQ(MenuPause, 0);
  EXPECT_EQ(ModeChangeRequest, 1);
  EXPECT_EQ(FindButton(0x301), &screen[0]);
  EXPECT_EQ(FindButton(kPopupAccept), nullptr);
  EXPECT_EQ(ScreenLeave, 1);
  EXPECT_EQ(MapDirty, 1);
  EXPECT_EQ(HoverButton, nullptr);
  DetachButtonList(Mouse, screen);
}

TEST_F(PopupTest, ASoundPlaysOnceAndAStyleBankIsLentOnlyWhileItIsUp) {
  // The style's own bank is loaded from the data folder into the map buffer's memory.
  MessageRecord* r = QueueMessage(5, 0, 2, 0, 0, 1, 44, 0, 1);
  uint32_t lent = 0;
  After(9, [&] {
    lent = SpriteSlots[kSlotPopup].count;
    EXPECT_EQ(SpriteSlots[kSlotPopup].ownsData, 0u);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(SpriteSlots[kSlotPopup].data),
              reinterpret_cast<uint8_t*>(MapBuffer) + 4);
    Key('y');
  });
  EXPECT_EQ(DoPopups(0), 1);
  EXPECT_EQ(lent, 5u);
  EXPECT_EQ(SpriteSlots[kSlotPopup].data, nullptr);
  EXPECT_EQ(r->sound, 0);
}

}  // namespace

namespace {

constexpr int32_t kDebtWarningText = 316;

// The whole generated game folder: every bank, the fonts and the real palettes.
class PopupScreenTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    testsupport::CopyFolder(std::string(KV_GAME_DIR), folder_);
    std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
    std::snprintf(FlicsDir, sizeof FlicsDir, "c:\\flics\\");
    GfxFfs = FfsOpen("c:\\gfx\\DATA.FIL", 2, kFfsStreamAccess);
    FlicsFfs = FfsOpen("c:\\flics\\DATA.FIL", 2, kFfsStreamAccess);
    FreePalettes();
    LoadPalettes();
    LoadSprites();
    LoadText();
    std::filesystem::create_directories(Native("savegame"));
  }
  void TearDown() override {
    FreeText();
    FreeFonts();
    for (FFS** ffs : {&GfxFfs, &FlicsFfs, &LfxFfs}) {
      if (*ffs) FfsClose(*ffs);
      *ffs = nullptr;
    }
    PopupTest::TearDown();
  }
  // The 8-bit colour of a screenshot's pixel, and of a pixel of the 5-6-5 layout.
  std::vector<uint8_t> Shot(int32_t x, int32_t y) {
    std::ifstream in(Native("savegame/PIC00000.BMP"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 54 + static_cast<size_t>(599 - y) * 2400 + 3 * static_cast<size_t>(x);
    if (bytes.size() < at + 3) return {};
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
  static std::vector<uint8_t> Rgb(uint16_t p) {
    return {static_cast<uint8_t>((p >> 11) * 8), static_cast<uint8_t>(((p >> 5) & 63) * 4),
            static_cast<uint8_t>((p & 31) * 8)};
  }
};

TEST_F(PopupScreenTest, AScreenshotShowsThePopUpOverTheDimmedViewAndAHelpBox) {
  const uint16_t background = 0xF7DE;
  for (size_t i = 0; i < kWorkBufferSize / 2; ++i) WorkBuffer[i] = background;
  ShowWork();
  // The button help's box, held for its time: the frame before the pop-up closes the hint box.
  ShowHelp(1, "Help boxes point at a place on the screen", 150, 500, kHelpBelow);
  After(9, [] { Screenshot(); });
  After(10, [] { Key('y'); });
  EXPECT_EQ(ShowPopupNow(0, 2, 2, 12, 5, kDebtWarningText, 0, kIconAccept, nullptr), 1);

  // The view is dimmed around the box, the box is filled with Red's colour inside its frame,
  // and the pop-up's round buttons and the help box's colour 0 fill show.
  uint16_t dimmed = static_cast<uint16_t>((background & HalfMask) >> 1);
  EXPECT_EQ(Shot(20, 40), Rgb(dimmed));
  EXPECT_EQ(Shot(20, 20), Rgb(background));  // above the view
  const uint16_t fill = PaletteTable(0)[TEAMS[2].colour];
  EXPECT_EQ(Shot(400, 250), Rgb(fill));
  Button* accept = PopupButtonList(kPopupListDefault);
  EXPECT_NE(Shot(accept->x + 17, accept->y + 17), Rgb(fill));
  const HelpBoxView& help = HelpBoxes[1];
  EXPECT_EQ(Shot(help.x + 10, help.y + 20), Rgb(PaletteTable(0)[0]));
}

}  // namespace
