/*
 * The tests feed keys, text, mouse moves and focus changes to the host, let the game handle them
 * and check the globals it reads its input from. Fed events wait in a queue until PumpMessages
 * hands them on in order; some focus tests call WindowProc directly instead. WindowTest covers the
 * keyboard, the mouse and the switch between full screen and window. FocusTest adds the drawing
 * buffers and a timer on the manual clock, to show what stops and what comes back when the focus
 * changes.
 */
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/events.h"
#include "host/screen.h"
#include "host/window.h"
#include "platform/display.h"
#include "platform/file_thread.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/modes.h"
#include "tests/platform/display_fixture.h"

namespace {

using host::PixelLayout;

class WindowTest : public testsupport::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    OpenDisplay(PixelLayout::k565);
  }

  // Holds the modifiers, presses the key and lets everything go; returns LastKey.
  static int32_t Press(const std::vector<const char*>& modifiers, const char* key) {
    // Cleared first, so a key that produces no code reads as 0 and not as the previous case's key.
    LastKey = 0;
    // The modifiers go down in the order listed, which matters: Shift then Alt gives F2 its Shift
    // code, Alt then Shift its Alt code.
    for (const char* m : modifiers) EXPECT_TRUE(host::FeedKey(m, true)) << m;
    EXPECT_TRUE(host::FeedKey(key, true)) << key;
    EXPECT_TRUE(host::FeedKey(key, false));
    for (const char* m : modifiers) host::FeedKey(m, false);
    // The releases are queued before the pump as well, so the result also shows that letting keys
    // go does not change LastKey.
    PumpMessages();
    return LastKey;
  }
};

TEST_F(WindowTest, KeyTable) {
  const char* kShift = "Left Shift";
  const char* kCtrl = "Left Ctrl";
  const char* kAlt = "Left Alt";
  // F1 to F10 have consecutive codes under each modifier: Ctrl+F1 is 0x15E, so Ctrl+F3 is 0x160.
  // Which modifier wins depends on the key. With Ctrl and Alt held, F3 gives its Ctrl code but
  // PageUp its Alt code; with Ctrl and Shift held, F1 gives its Shift code but PageUp its Ctrl
  // code.
  struct Case {
    std::vector<const char*> held;
    const char* key;
    // Pressing Alt stores 0x1F7 at once, so that value is left when the key pressed with it has no
    // code of its own. Without Alt such a key leaves 0. Ctrl with a letter gives its place in the
    // alphabet, so Z is 26.
    int32_t expected;
  } cases[] = {
      {{}, "PageUp", 0x149},
      {{kShift}, "PageUp", 0x149},
      {{kCtrl}, "PageUp", 0x184},
      {{kCtrl, kShift}, "PageUp", 0x184},
      {{kAlt}, "PageUp", 0x199},
      {{kCtrl, kAlt}, "PageUp", 0x199},
      {{}, "PageDown", 0x151},
      {{kCtrl}, "PageDown", 0x176},
      {{kAlt}, "PageDown", 0x1A1},
      {{}, "Left", 0x14B},
      {{}, "Up", 0x148},
      {{}, "Right", 0x14D},
      {{}, "Down", 0x150},
      {{kCtrl}, "Down", 0x150},
      {{kAlt}, "Left", 0x1F7},  // ignored: Alt's own code stays
      {{}, "Insert", 0x152},
      {{}, "Delete", 0x153},
      {{kAlt}, "Delete", 0x1F7},
      {{}, "F1", 0x13B},
      {{}, "F10", 0x144},
      {{}, "F11", 0x185},
      {{}, "F12", 0x186},
      {{kShift}, "F1", 0x154},
      {{kShift}, "F10", 0x15D},
      {{kShift}, "F11", 0x187},
      {{kCtrl}, "F1", 0x15E},
      {{kCtrl}, "F12", 0x18A},
      {{kAlt}, "F1", 0x168},
      {{kAlt}, "F10", 0x171},
      {{kAlt}, "F12", 0x18C},
      {{kCtrl, kShift}, "F1", 0x154},  // Shift wins
      {{kAlt, kShift}, "F2", 0x168 + 1},  // Shift pressed under Alt does not count
      {{kShift, kAlt}, "F2", 0x155},
      {{kCtrl, kAlt}, "F3", 0x160},
      {{}, "Left Alt", 0x1F7},
      {{}, "Right Alt", 0x1F7},
      {{kAlt}, "C", 0x12E},
      {{kAlt}, "I", 0x117},
      {{kAlt}, "M", 0x132},
      {{kAlt}, "P", 0x119},
      {{kAlt}, "T", 0x114},
      {{kAlt}, "X", 0x1F7},
      {{kAlt}, "F4", 0x16B},
      {{}, "Return", 13},
      {{}, "Keypad Enter", 13},
      {{kCtrl}, "Return", 10},
      {{}, "Backspace", 8},
      {{kCtrl}, "Backspace", 127},
      {{}, "Escape", 27},
      {{}, "Tab", 9},
      {{kShift}, "Tab", 9},
      {{kAlt}, "Tab", 0x1F7},
      {{kCtrl}, "A", 1},
      {{kCtrl}, "C", 3},
      {{kCtrl, kShift}, "Z", 26},
      {{}, "A", 0},  // a letter types through text events
      {{}, "Home", 0},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const char* m : c.held) name += std::string(m) + "+";
    EXPECT_EQ(Press(c.held, c.key), c.expected) << name << c.key;
  }
}

TEST_F(WindowTest, TextEventsTypeCharactersUnlessCtrlOrAltIsHeld) {
  host::FeedText("a");
  PumpMessages();
  EXPECT_EQ(LastKey, 'a');
  host::FeedText("\xC3\xA9");  // e acute
  PumpMessages();
  // The two UTF-8 bytes become one character code, 0xE9.
  EXPECT_EQ(LastKey, 0xE9);
  // Reset, so that the euro sign can be seen to leave LastKey untouched.
  LastKey = 0;
  host::FeedText("\xE2\x82\xAC");  // a euro sign has no character code
  PumpMessages();
  EXPECT_EQ(LastKey, 0);
  host::FeedText("xy");
  PumpMessages();
  // LastKey holds a single key, so of two characters handled in one pump only the second remains.
  EXPECT_EQ(LastKey, 'y');
  host::FeedText("\xC3z");  // a broken sequence is dropped, the next character kept
  PumpMessages();
  EXPECT_EQ(LastKey, 'z');

  host::FeedKey("Left Ctrl", true);
  host::FeedKey("C", true);
  host::FeedText("c");
  PumpMessages();
  // Ctrl+C has already stored 3; the text event that follows must not replace it with a plain c.
  EXPECT_EQ(LastKey, 3);
  host::FeedKey("Left Ctrl", false);
  host::FeedKey("Left Alt", true);
  host::FeedText("q");
  PumpMessages();
  EXPECT_EQ(LastKey, 0x1F7);
}

TEST_F(WindowTest, ModifierFlagsFollowTheKeys) {
  host::FeedKey("Left Shift", true);
  host::FeedKey("Right Ctrl", true);
  PumpMessages();
  EXPECT_EQ(ShiftHeld, 1);
  EXPECT_EQ(CtrlHeld, 1);
  EXPECT_EQ(AltHeld, 0);
  host::FeedKey("Left Shift", false);
  host::FeedKey("Left Alt", true);
  PumpMessages();
  EXPECT_EQ(ShiftHeld, 0);
  EXPECT_EQ(AltHeld, 1);
  host::FeedKey("Right Shift", true);  // under Alt a Shift press is ignored
  PumpMessages();
  EXPECT_EQ(ShiftHeld, 0);
  host::FeedKey("Left Alt", false);
  host::FeedKey("Right Ctrl", false);
  PumpMessages();
  EXPECT_EQ(AltHeld, 0);
  EXPECT_EQ(CtrlHeld, 0);
}

TEST_F(WindowTest, AltReturnSwitchesBetweenFullScreenAndWindowOncePerPress) {
  ASSERT_EQ(fFullScreen, 1);
  EXPECT_TRUE(host::WindowFullScreen());
  host::FeedKey("Left Alt", true);
  host::FeedKey("Return", true);
  // If the repeat counted as a press, the mode would switch twice and end in full screen again.
  host::FeedKey("Return", true, /*repeat=*/true);
  PumpMessages();
  EXPECT_EQ(fFullScreen, 0);
  EXPECT_FALSE(host::WindowFullScreen());
  EXPECT_EQ(ModeChangeRequest, 1);
  // The Return that switches the mode is not passed on to the game as a key.
  EXPECT_NE(LastKey, 13);
  EXPECT_EQ(PixelFormat, 2);
  EXPECT_FALSE(Screen().empty());

  // Cleared by hand, so the second switch must set the request itself.
  ModeChangeRequest = 0;
  // Return has to be let go before it can switch again; Alt is still held from the first press.
  host::FeedKey("Return", false);
  host::FeedKey("Return", true);
  PumpMessages();
  EXPECT_EQ(fFullScreen, 1);
  EXPECT_TRUE(host::WindowFullScreen());
  EXPECT_EQ(ModeChangeRequest, 1);
  EXPECT_TRUE(gcInitialised());
  EXPECT_FALSE(Screen().empty());
}

// Input bound to a line of the mode trace reaches the keyboard and the mouse once, the first time
// the line is written; other lines, and entries that cannot be read, feed nothing.
TEST_F(WindowTest, InputBoundToATraceLineIsFedOnceAsTheLineIsWritten) {
  gcSwitchMode();  // window and screen pixels agree
  // The host options are global, so the test keeps a copy and puts it back at its end.
  const host::HostOptions kept = host::Options();
  host::HostOptions options = kept;
  // Entries are separated by semicolons, each a trace line, an equals sign and an action. The drag
  // action and the unknown key name are the two that cannot be read.
  options.traceInput = "wait Menu=key P;wait Map=click 30 20;wait Junk=drag 1 2;start Map=key NoSuchKey";
  host::ConfigureHost(options);
  LastKey = 0;
  const uint8_t presses = RawLeftPresses, releases = RawLeftReleases;
  // The line must match completely: neither the shortened "wait Men" nor "wait Menu " with a
  // trailing space triggers the Menu entry.
  for (const char* line : {"start Menu", "wait Junk", "start Map", "wait Men", "wait Menu "})
    host::FeedInputForTrace(line);
  PumpMessages();
  EXPECT_EQ(LastKey, 0);
  EXPECT_EQ(RawLeftPresses, presses);

  host::FeedInputForTrace("wait Menu");
  PumpMessages();
  EXPECT_EQ(LastKey, 'p') << "the letter key types its character";
  LastKey = 0;
  // This entry was used up above, and of the two Map lines that follow only the first clicks.
  host::FeedInputForTrace("wait Menu");
  host::FeedInputForTrace("wait Map");
  host::FeedInputForTrace("wait Map");
  PumpMessages();
  EXPECT_EQ(LastKey, 0) << "an entry is fed once";
  EXPECT_EQ(static_cast<uint8_t>(RawLeftPresses - presses), 1);
  EXPECT_EQ(static_cast<uint8_t>(RawLeftReleases - releases), 1);
  EXPECT_EQ(RawMouseButtons & 1, 0) << "the left button is let go";
  EXPECT_EQ(RawMouseX, 30);
  EXPECT_EQ(RawMouseY, 20);
  host::ConfigureHost(kept);
}

TEST_F(WindowTest, MouseButtonsCountPressesAndReleases) {
  gcSwitchMode();  // a window of the screen's own size: window and screen pixels agree
  // The counters are 8 bits wide and wrap, so the tests compare differences cast back to uint8_t:
  // from 254, four presses lead to 2, and 2 - 254 becomes 4.
  uint8_t leftPresses = RawLeftPresses, leftReleases = RawLeftReleases;
  uint8_t rightPresses = RawRightPresses;
  // Four complete clicks are queued before one pump. The button state alone would show nothing
  // afterwards, but the counters keep all four.
  for (int i = 0; i < 4; ++i) {
    host::FeedMouseButton(host::MouseButton::kLeft, true, 100 + i, 200);
    host::FeedMouseButton(host::MouseButton::kLeft, false, 100 + i, 200);
  }
  host::FeedMouseButton(host::MouseButton::kRight, true, 5, 6);
  PumpMessages();
  EXPECT_EQ(static_cast<uint8_t>(RawLeftPresses - leftPresses), 4);
  EXPECT_EQ(static_cast<uint8_t>(RawLeftReleases - leftReleases), 4);
  EXPECT_EQ(static_cast<uint8_t>(RawRightPresses - rightPresses), 1);
  // The buttons are a bit mask with the left button as 1 and the right as 2, so only the right one
  // is still down.
  EXPECT_EQ(RawMouseButtons, 2);
  EXPECT_EQ(RawMouseX, 5);
  EXPECT_EQ(RawMouseY, 6);

  host::FeedMouseButton(host::MouseButton::kRight, false, 5, 6);
  host::FeedMouseMove(799, 599);
  PumpMessages();
  EXPECT_EQ(RawMouseButtons, 0);
  EXPECT_EQ(RawMouseX, 799);
  EXPECT_EQ(RawMouseY, 599);
  host::FeedMouseMove(5000, -20);  // outside the screen: clamped to its edge
  PumpMessages();
  EXPECT_EQ(RawMouseX, 799);
  EXPECT_EQ(RawMouseY, 0);
}

TEST_F(WindowTest, MousePositionsAreScreenPixelsInALetterboxedFullScreen) {
  int w = 0, h = 0;
  host::WindowSize(&w, &h);
  host::ScreenRect fit = host::FitScreen(w, h, 800, 600);
  // Turns screen pixel (10, 20) into a window position: the picture's offset in the window plus
  // the scaled distance. In a picture 1600 wide, pixel 10 lies 10 * 1600 / 800 = 20 window pixels
  // from its left edge.
  host::FeedMouseMove(fit.x + 10 * fit.width / 800, fit.y + 20 * fit.height / 600);
  PumpMessages();
  EXPECT_EQ(RawMouseX, 10);
  EXPECT_EQ(RawMouseY, 20);
}

class FocusTest : public testsupport::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // Without this setting a loss of focus would not pause the game, and these tests would have
    // nothing to see.
    OpenDisplay(PixelLayout::k565, /*keepRunningUnfocused=*/false);
    OpenBuffers();
    InternalClock = 0;  // the tests count ticks from here
    StartTimer();
    for (int32_t i = 0; i < kScreenWidth * kScreenHeight; ++i)
      WorkBuffer[i] = static_cast<uint16_t>(i * 7);
  }
  // Makes an event that carries only its type, for handing straight to WindowProc without the
  // queue.
  static host::Event Of(host::EventType type) {
    host::Event e;
    e.type = type;
    return e;
  }
  std::vector<uint16_t> Work() const {
    return std::vector<uint16_t>(WorkBuffer, WorkBuffer + kScreenWidth * kScreenHeight);
  }
};

TEST_F(FocusTest, LosingTheFocusPausesTheClockAndRegainingItRedrawsTheWholeScreen) {
  host::RunManualTicks(3);
  ASSERT_EQ(InternalClock, 3);
  // Set by hand to show that losing the focus clears them. Keys let go while another window has
  // the focus send no release here, so the flags would otherwise stay set.
  ShiftHeld = CtrlHeld = AltHeld = 1;

  WindowProc(Of(host::EventType::kDeactivate));
  EXPECT_EQ(AppActive, 0);
  EXPECT_EQ(DisplayLost, 1);
  EXPECT_EQ(ClipInterrupted, 1);
  EXPECT_EQ(ShiftHeld + CtrlHeld + AltHeld, 0);
  EXPECT_TRUE(Screen().empty());  // the surfaces are gone
  host::RunManualTicks(10);
  EXPECT_EQ(InternalClock, 3);

  WindowProc(Of(host::EventType::kActivate));
  EXPECT_EQ(AppActive, 1);
  EXPECT_EQ(DisplayLost, 0);
  // The surfaces were released, so the picture is drawn again from WorkBuffer.
  EXPECT_EQ(Screen(), Work());
  EXPECT_EQ(FullUpdate, 0);
  host::RunManualTicks(2);
  // The ten ticks run without the focus are not made up: 3 + 2 = 5.
  EXPECT_EQ(InternalClock, 5);
}

TEST_F(FocusTest, ThePumpWaitsWhileInactiveUntilTheFocusComesBack) {
  WindowProc(Of(host::EventType::kDeactivate));
  // Queued before the pump is called, because an inactive game stays inside PumpMessages until the
  // focus returns.
  host::FeedFocus(true);
  PumpMessages();
  EXPECT_EQ(AppActive, 1);
  EXPECT_EQ(DisplayLost, 0);
}

TEST_F(FocusTest, FocusEventsCountUnlessTheGameKeepsRunningWithoutFocus) {
  host::FeedFocus(false);
  host::FeedFocus(true);
  PumpMessages();
  EXPECT_EQ(ClipInterrupted, 1);  // it was lost on the way

  // With the headless options the game keeps running unfocused, so the same event now changes none
  // of the three flags.
  host::HostOptions keep = host::HeadlessOptions();
  host::ConfigureHost(keep);
  ClipInterrupted = 0;
  host::FeedFocus(false);
  PumpMessages();
  EXPECT_EQ(AppActive, 1);
  EXPECT_EQ(DisplayLost, 0);
  EXPECT_EQ(ClipInterrupted, 0);
}

TEST_F(FocusTest, AQuitEndsTheProgramWithCodeZeroAndStopsTheThreads) {
  // SetUp has already started the clock, so the quit has two threads' worth of work to end: the
  // clock and the file thread.
  StartFileThread();
  host::PostQuit();
  EXPECT_EQ(testsupport::RunToExit([] { PumpMessages(); }), 0);
  EXPECT_FALSE(host::ClockRunning());
  EXPECT_EQ(FileThreadState, -2);
}

}  // namespace
