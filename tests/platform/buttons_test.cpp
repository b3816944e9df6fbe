/*
 * Feeds clicks, moves and keys to the input side and checks the event word that CheckMouse returns
 * for a frame, together with the button state and the face drawn. The fixture attaches four
 * buttons to the mouse as one list: a plain one, two radio buttons of one group and a slider.
 * Event flags and button id share the word, so expectations are made by or-ing them. Lists made
 * inside a test join the same chain and are detached before they go out of scope.
 */
#include <vector>

#include "game/control_commands.h"
#include "host/events.h"
#include "screens/buttons.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "tests/platform/input_fixture.h"

namespace {

using host::MouseButton;
using testsupport::Block;
using testsupport::PointerArt;

constexpr int32_t kPlain = 0x301, kRadio1 = 0x311, kRadio2 = 0x312, kSlider = 0x320;
constexpr int32_t kPressLeft = kEventLeft;
// The switched-on flag tells the two releases apart: a plain button gives it too, and it is absent
// when a sticky button goes off.
constexpr int32_t kReleaseOn = kEventLeft | kEventRelease | kEventSwitchedOn;
constexpr int32_t kReleaseOff = kEventLeft | kEventRelease;

class ButtonsTest : public testsupport::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Faces: plain, pressed, selected, selected and pressed; a slider track and its knob.
    Bank(kSlotButtons, {{0, Block(0, 0, 40, 20, 1)}, {1, Block(0, 0, 40, 20, 2)},
                        {2, Block(0, 0, 40, 20, 3)}, {3, Block(0, 0, 40, 20, 4)},
                        {8, Block(0, 0, 118, 20, 5)}, {9, Block(0, 0, 4, 20, 6)},
                        {10, Block(0, 0, 4, 20, 7)}}, 86);
    Bank(kSlotMice, {{0, PointerArt(0, 0, {"o"})}});
    auto button = [](int32_t id, int32_t x, int32_t y, int32_t flags, int32_t group) {
      Button b;
      b.pointerSprite = -1;
      b.placeX = x;
      b.placeY = y;
      b.placeWidth = 40;
      b.placeHeight = 20;
      b.id = id;
      b.sprite = SpriteId(kSlotButtons, 0);
      b.flags = flags;
      b.groupMask = group;
      b.enabled = b.visible = 1;
      return b;
    };
    // The default Button at the end closes the list. The chain points into this vector, so it must
    // not grow once InitButtonList has run.
    list_ = {button(kPlain, 100, 100, 0, 0), button(kRadio1, 200, 100, kButtonSticky, 1),
             button(kRadio2, 300, 100, kButtonSticky | kButtonStaysOn, 1),
             button(kSlider, 100, 200, kButtonSlider, 0), Button{}};
    list_[3].placeWidth = 118;
    list_[3].sprite = SpriteId(kSlotButtons, 8);
    list_[3].sprite2 = SpriteId(kSlotButtons, 9);
    list_[3].sliderMax = 100;
    InitButtonList(list_.data());
    ShowMouse(Mouse);
    CheckMouse(0);
  }
  static int32_t Frame() { return CheckMouse(0); }
  static uint16_t Face(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
  // A drawn pixel holds the colour table, 86, in its high byte and the index in the low one; index
  // 1 to 4 tells the four faces apart.
  static uint16_t FaceIndex(int32_t index) { return static_cast<uint16_t>(86 * 256 + index); }
  Button& At(int32_t i) { return list_[static_cast<size_t>(i)]; }

  std::vector<Button> list_;
};

TEST_F(ButtonsTest, PressAndReleaseGiveOneEventWordAFrame) {
  // Press and release are both waiting after a click, yet a frame hands out just one of them, so
  // the pressed state can be checked in between.
  Click(MouseButton::kLeft, 110, 105);
  EXPECT_EQ(Frame(), kPressLeft | kPlain);
  EXPECT_EQ(LeftPressedButton, &At(0));
  EXPECT_EQ(LeftDown, 1);
  EXPECT_EQ(DragDelay, 20);
  EXPECT_EQ(Face(110, 105), FaceIndex(2));  // drawn pressed
  EXPECT_EQ(Frame(), kReleaseOn | kPlain);
  EXPECT_EQ(LeftPressedButton, nullptr);
  EXPECT_EQ(LeftDown, 0);
  EXPECT_EQ(Face(110, 105), FaceIndex(1));
  EXPECT_EQ(Frame(), 0);

  Click(MouseButton::kRight, 110, 105);
  EXPECT_EQ(Frame(), kEventRight | kPlain);
  EXPECT_EQ(RightDown, 1);
  EXPECT_EQ(LeftPressedButton, nullptr);  // the right button holds nothing down
  EXPECT_EQ(Frame(), 0);                  // and gives no release event
  EXPECT_EQ(RightDown, 0);

  // Away from the buttons a press still reports, with kNoButtonId, but the left release gives
  // nothing.
  Click(MouseButton::kLeft, 600, 500);
  EXPECT_EQ(Frame(), kEventLeft | kNoButtonId);
  EXPECT_EQ(Frame(), 0);
  Click(MouseButton::kRight, 600, 500);
  EXPECT_EQ(Frame(), kEventRight | kNoButtonId);
}

TEST_F(ButtonsTest, SlidingOffAHeldButtonReleasesItThereAndNotAtTheRelease) {
  Press(MouseButton::kLeft, 110, 105);
  EXPECT_EQ(Frame(), kPressLeft | kPlain);
  MoveTo(120, 110);
  EXPECT_EQ(Frame(), 0);  // still over it
  // Leaving the button counts as its release, so the event comes now and the real release later is
  // silent.
  MoveTo(600, 500);
  EXPECT_EQ(Frame(), kReleaseOn | kPlain);
  EXPECT_EQ(LeftPressedButton, nullptr);
  EXPECT_EQ(At(0).pressed, 0);
  Release(MouseButton::kLeft, 600, 500);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(LeftDown, 0);
}

TEST_F(ButtonsTest, StickyRadioButtonsSwitchEachOtherOff) {
  Click(MouseButton::kLeft, 210, 105);
  EXPECT_EQ(Frame(), kPressLeft | kRadio1);
  EXPECT_EQ(Frame(), kReleaseOn | kRadio1);
  EXPECT_EQ(At(1).selected, 1);
  EXPECT_EQ(Face(210, 105), FaceIndex(3));

  Click(MouseButton::kLeft, 310, 105);
  EXPECT_EQ(Frame(), kPressLeft | kRadio2);
  EXPECT_EQ(Frame(), kReleaseOn | kRadio2);
  EXPECT_EQ(At(2).selected, 1);
  EXPECT_EQ(At(1).selected, 0);
  EXPECT_EQ(Face(210, 105), FaceIndex(1));

  // Staying on, the second gives no event for another click; the first switches off.
  Click(MouseButton::kLeft, 310, 105);
  EXPECT_EQ(Frame(), kPressLeft | kRadio2);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(At(2).selected, 1);
  // The id may carry event flags, which do not hinder the search. Selecting the first clears the
  // second, although that one stays on against clicks.
  SelectButtonById(kEventLeft | kRadio1, 1);
  EXPECT_EQ(At(2).selected, 0);
  Click(MouseButton::kLeft, 210, 105);
  EXPECT_EQ(Frame(), kPressLeft | kRadio1);
  EXPECT_EQ(Frame(), kReleaseOff | kRadio1);
  EXPECT_EQ(At(1).selected, 0);
}

TEST_F(ButtonsTest, SliderEndsAndValues) {
  Button* slider = FindButton(kSlider);
  ASSERT_EQ(slider, &At(3));
  // Positions are pixels from the slider's left: up to 4 gives 0, from width - 14 the maximum, and
  // between them (54 - 4) x 100 / (118 - 18) = 50. A negative position sets the value itself, so
  // -37 gives 37 and -500 is cut to 100.
  struct Case {
    int32_t position, value;
  } cases[] = {{4, 0}, {1, 0}, {118 - 14, 100}, {200, 100}, {54, 50}, {-37, 37}, {-500, 100}, {0, 0}};
  for (const Case& c : cases) {
    SetSliderValue(slider, c.position);
    EXPECT_EQ(slider->sliderValue, c.value) << c.position;
  }
  // The knob stands at x + 4 + (width - 18) x value / maximum.
  SetSliderValue(slider, -100);
  EXPECT_EQ(Face(100 + 4 + 100, 205), FaceIndex(6));
  EXPECT_EQ(Face(100 + 3, 205), FaceIndex(5));

  // A slider too short for its knob only has its ends.
  slider->placeWidth = 18;
  SetSliderValue(slider, 10);
  EXPECT_EQ(slider->sliderValue, 100);
  SetSliderValue(slider, 4);
  EXPECT_EQ(slider->sliderValue, 0);
}

TEST_F(ButtonsTest, QueuedEventsAndKeysComeBeforeTheMouse) {
  QueuedEvent = 0x12345;
  Click(MouseButton::kLeft, 110, 105);
  // Mode 2 holds the queued event back without losing it; in mode 1 it goes ahead of the waiting
  // release, which comes a frame later.
  GameWindowMode = 2;  // not while a pop-up is up
  EXPECT_EQ(Frame(), kPressLeft | kPlain);
  EXPECT_EQ(QueuedEvent, 0x12345);
  GameWindowMode = 1;
  EXPECT_EQ(Frame(), 0x12345);
  EXPECT_EQ(QueuedEvent, 0);
  EXPECT_EQ(Frame(), kReleaseOn | kPlain);

  // A key read by the caller is passed through as the event.
  host::FeedText("y");
  PumpMessages();
  InternalClock = 77;
  EXPECT_EQ(CheckMouse(LastKey), 'y');
  EXPECT_EQ(LastActivityTime, 77);
  LastKey = 0;
}

TEST_F(ButtonsTest, DuringAPointerAnimationOnlyThePauseButtonReactsAndOnlyWhilePaused) {
  Button pause[] = {At(0), Button{}};
  pause[0].id = kPauseButtonId;
  pause[0].placeX = 500;
  InitButtonList(pause);
  PointerAnimSprite = SpriteId(kSlotMice, 0);
  Click(MouseButton::kLeft, 110, 105);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(Frame(), 0);  // the release too
  Click(MouseButton::kLeft, 510, 105);
  EXPECT_EQ(Frame(), 0);
  GamePaused = 1;
  Click(MouseButton::kRight, 510, 105);
  EXPECT_EQ(Frame(), 0x0E00020E);
  PointerAnimSprite = 0;
  EXPECT_EQ(Frame(), 0);
  // The array is local, so the chain must let go of it before the test returns.
  DetachButtonList(Mouse, pause);
}

TEST_F(ButtonsTest, TheListAttachedLastIsFoundFirst) {
  Button front[] = {At(0), Button{}};
  front[0].id = 0x399;
  front[0].placeX = 120;  // overlaps the plain button's right half
  InitButtonList(front);
  Click(MouseButton::kLeft, 130, 105);
  EXPECT_EQ(Frame(), kPressLeft | 0x399);
  EXPECT_EQ(Frame(), kReleaseOn | 0x399);
  Click(MouseButton::kLeft, 110, 105);
  EXPECT_EQ(Frame(), kPressLeft | kPlain);
  EXPECT_EQ(Frame(), kReleaseOn | kPlain);
  EXPECT_EQ(FindButton(kPlain), &At(0));
  // The search runs from the given list towards those attached earlier, so it gets from front to
  // list_ but not back.
  EXPECT_EQ(FindButtonIn(kPlain, front), &At(0));  // on into the next list
  EXPECT_EQ(FindButtonIn(0x399, list_.data()), nullptr);

  // Attaching it again does not close the chain into a ring; detached, it is gone.
  AttachButtonList(Mouse, front);
  // A ring would keep this loop from ending. The five are one from front and four from list_;
  // closing entries are not counted.
  int32_t count = 0;
  for (Button* b = FirstButton(Mouse); b; b = NextButton(b)) ++count;
  EXPECT_EQ(count, 5);
  DetachButtonList(Mouse, front);
  EXPECT_EQ(FindButton(0x399), nullptr);
  Click(MouseButton::kLeft, 130, 105);
  EXPECT_EQ(Frame(), kPressLeft | kPlain);
}

TEST_F(ButtonsTest, APressOnADetachedHeldButtonIsForgotten) {
  Press(MouseButton::kLeft, 210, 105);
  EXPECT_EQ(Frame(), kPressLeft | kRadio1);
  // The held button leaves the chain while LeftPressedButton still points at it; the next frame
  // must drop it with neither event nor selection.
  DetachButtonList(Mouse, list_.data());
  MoveTo(600, 500);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(LeftPressedButton, nullptr);
  EXPECT_EQ(At(1).selected, 0);
}

TEST_F(ButtonsTest, PlacementsFollowThePanelAndTheView) {
  // Attaching works out the final rectangles from these two, so they are set first. Origins add
  // up, 544 + 1 = 545; the sized modes add the extent too, so a width of -2 becomes 256 - 2 = 254
  // in the panel.
  ViewRect = {0, 32, 544, 416};
  PanelRect = {544, 32, 256, 416};
  Button placed[6];
  const int32_t modes[5] = {kPlaceScreen, kPlacePanel, kPlacePanelSized, kPlaceView, kPlaceViewSized};
  for (int32_t i = 0; i < 5; ++i) {
    placed[i] = At(0);
    placed[i].placement = modes[i];
    placed[i].placeX = placed[i].placeY = 1;
    placed[i].placeWidth = -2;
    placed[i].placeHeight = -1;
  }
  placed[5] = Button{};
  AttachButtonList(Mouse, placed);
  struct Rect {
    int32_t x, y, w, h;
  } expected[5] = {{1, 1, -2, -1}, {545, 33, -2, -1}, {545, 33, 254, 415}, {1, 33, -2, -1}, {1, 33, 542, 415}};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(placed[i].x, expected[i].x) << i;
    EXPECT_EQ(placed[i].y, expected[i].y) << i;
    EXPECT_EQ(placed[i].width, expected[i].w) << i;
    EXPECT_EQ(placed[i].height, expected[i].h) << i;
  }
  DetachButtonList(Mouse, placed);
  ViewRect = {0, 32, 800, 416};
  PanelRect = {384, 32, 416, 416};
}

TEST_F(ButtonsTest, ShowAndEnableFindButtonsByTheirEventId) {
  EXPECT_EQ(ShowButton(kEventRelease | kPlain, 0), &At(0));
  EXPECT_EQ(At(0).visible, 0);
  EXPECT_EQ(At(0).enabled, 0);
  Click(MouseButton::kLeft, 110, 105);
  EXPECT_EQ(Frame(), kPressLeft | kNoButtonId);  // the pointer no longer finds it
  // Hiding also disabled the button, but enabling it again does not bring it back into view.
  EXPECT_EQ(EnableButton(kPlain, 1), &At(0));
  EXPECT_EQ(At(0).visible, 0);
  EXPECT_EQ(ShowButton(0x999, 1), nullptr);
  SelectButtonById(0x999, 1);  // nothing to select
}

TEST_F(ButtonsTest, CheckMouseDuringAFileLoadIsFatal) {
  FileLoadDepth = 1;
  EXPECT_EQ(testsupport::ExpectFatal([] { CheckMouse(0); }),
            "Error = Interrupts for Mouse during CheckMouse()\n");
}

TEST_F(ButtonsTest, RedrawPanelPutsTheIconStripBackWhileTheMapRuns) {
  for (int32_t i = 0; i < kIconAreaWidth * kIconAreaHeight; ++i) IconSaveArea[i] = 0x7777;
  HoverButton = &At(2);
  MapRuns = 0;
  // While the map does not run, the saved strip is left out and the background stays, but the
  // hover pointer is cleared even so.
  RedrawPanel();
  EXPECT_EQ(Face(kIconAreaX, kIconAreaY), testsupport::kScreenBackground);
  EXPECT_EQ(HoverButton, nullptr);
  MapRuns = 1;
  RedrawPanel();
  EXPECT_EQ(Face(kIconAreaX, kIconAreaY), 0x7777);
  // The far corner shows that the strip was copied over its whole width and height.
  EXPECT_EQ(Face(kIconAreaX + kIconAreaWidth - 1, kIconAreaY + kIconAreaHeight - 1), 0x7777);
  EXPECT_EQ(Face(310, 105), FaceIndex(1));
}

}  // namespace
