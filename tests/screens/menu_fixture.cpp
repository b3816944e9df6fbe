/*
 * Feeds input to a screen that runs its own frame loop and so does not return to the test until it
 * ends. After queues actions by InternalClock tick in the fixture's map; SetUp publishes that map
 * through a file-level pointer so that the timer's hook, a free function, can reach it and run
 * each action when its tick comes. Enter loads a mode's settings into the globals, and RunMode
 * then calls its handler. TearDown removes hook and pointer before the map dies with the fixture.
 */
#include "tests/screens/menu_fixture.h"

#include <gtest/gtest.h>

#include "game/command_streams.h"
#include "host/events.h"
#include "platform/clips.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "platform/transitions_internal.h"
#include "platform/window.h"
#include "screens/buttons.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "world/map_view.h"

namespace testsupport {
namespace {

std::map<int32_t, std::function<void()>>* tickWork = nullptr;

// A screen that the test's input did not end is ended here, as a failure, so that no test hangs.
int32_t deadline = 0;
constexpr int32_t kCeilingTicks = 20000;

void RunTickWork() {
  if (!tickWork) return;
  if (InternalClock - deadline > 0) {
    ADD_FAILURE() << "a screen ran past the test's ceiling";
    // Moving the deadline on gives one failure per ceiling period instead of one at each later
    // tick.
    deadline = InternalClock + kCeilingTicks;
    ModeChangeRequest = 1;
  }
  auto it = tickWork->find(InternalClock);
  if (it == tickWork->end()) return;
  // Moved out and erased before the call, so the action may itself use After while no iterator is
  // held.
  std::function<void()> action = std::move(it->second);
  tickWork->erase(it);
  action();
}

}  // namespace

void MenuTest::SetUp() {
  PanelTest::SetUp();
  MessageBuffer = messageBuffer_;
  savedRing_ = MessageRing;
  MessageRing = ring_;
  tickWork = &work_;
  deadline = InternalClock + kCeilingTicks;
  TimerHook.netTick = RunTickWork;
  TransitionPause = [](int32_t) {};
  DetachAllButtonLists(Mouse);
  ClearModeStack();
  Enter(kModeMainMenu);
  // Commands another test left in the streams would run in the game step behind a screen.
  ResetNetInfo();
}

void MenuTest::TearDown() {
  StopSpool();
  TimerHook = {nullptr};
  tickWork = nullptr;
  TransitionPause = SleepMilliseconds;
  MessageBuffer = nullptr;
  MessageRing = savedRing_;
  DetachAllButtonLists(Mouse);
  PanelTest::TearDown();
}

// At clock 500, After(20, ...) files the action under 520; a second action for the same tick
// replaces the first.
void MenuTest::After(int32_t ticks, std::function<void()> action) {
  work_[InternalClock + ticks] = std::move(action);
}

void MenuTest::Enter(int32_t mode) {
  CurrentMode = mode;
  CurrFunction = GameModes[mode].function;
  GameWindowMode = GameModes[mode].fullScreen;
  MapRuns = GameModes[mode].mapRuns;
  ModeChangeRequest = 0;
  SetViewLayout(GameModes[mode].panelWidth);
}

void MenuTest::RunMode(int32_t mode) {
  Enter(mode);
  GameModes[mode].handler();
}

void MenuTest::Key(int32_t key) { LastKey = key; }

void MenuTest::ClickButton(int32_t id, bool right) {
  Button* b = FindButton(id);
  ASSERT_NE(b, nullptr) << id;
  Click(right ? host::MouseButton::kRight : host::MouseButton::kLeft, b->x + b->width / 2,
        b->y + b->height / 2);
}

}  // namespace testsupport
