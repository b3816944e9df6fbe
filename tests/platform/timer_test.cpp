/*
 * The tests run the game timer on two kinds of host clock and watch InternalClock, the pointer
 * animation and a network hook. With the manual clock a test runs the ticks itself and can expect
 * exact counts; with the real-time clock the ticks come from another thread, so the test waits and
 * compares. The fixture resets the shared flags before each test and stops the timer afterwards.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "host/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/timer.h"
#include "tests/support/game_folder.h"

namespace {

// Atomic because in real-time mode the hook writes these on the clock thread while the test reads
// them.
std::atomic<int> netTicks{0};
std::atomic<bool> netOffMainThread{false};
std::thread::id testThread;

class TimerTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    netTicks = 0;
    netOffMainThread = false;
    testThread = std::this_thread::get_id();
    fStopClock = 0;
    DisplayLost = 0;
    PointerAnim = nullptr;
    TimerHook.netTick = [] {
      ++netTicks;
      if (std::this_thread::get_id() != testThread) netOffMainThread = true;
    };
  }
  void TearDown() override {
    // The timer stops before the hook is cleared, so no tick is running while the hook changes.
    StopTimer();
    TimerHook = {nullptr};
    DisplayLost = 0;
    host::ConfigureHost({});
    GameFolderTest::TearDown();
  }
  static void Start(host::ClockMode mode) {
    host::HostOptions o;
    o.clock = mode;
    host::ConfigureHost(o);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(StartTimer(), 1);
  }
  // Polls until the clock reaches the value, and gives up with false after ten seconds, so a dead
  // clock fails the test instead of hanging it.
  static bool WaitForClock(int32_t value) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (InternalClock < value && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return InternalClock >= value;
  }
};

TEST_F(TimerTest, TheManualClockAdvancesOnlyWhileItRunsAndTheDisplayIsThere) {
  Start(host::ClockMode::kManual);
  host::RunManualTicks(5);
  EXPECT_EQ(InternalClock, 5);
  EXPECT_EQ(netTicks, 5);

  fStopClock = 1;
  host::RunManualTicks(3);
  EXPECT_EQ(InternalClock, 5);
  EXPECT_EQ(netTicks, 5);

  fStopClock = 0;
  DisplayLost = 1;  // the game is in the background: nothing at all
  host::RunManualTicks(4);
  EXPECT_EQ(InternalClock, 5);
  EXPECT_EQ(netTicks, 5);
  DisplayLost = 0;
  host::RunManualTicks(1);
  // The seven ticks run while stopped or lost are not made up: 5 + 1 = 6.
  EXPECT_EQ(InternalClock, 6);
}

TEST_F(TimerTest, APointerAnimationStepsEveryFourthTickUntilItsEnd) {
  Start(host::ClockMode::kManual);
  static const int32_t anim[] = {0xAE00C, 0xAE00D, 0};
  PointerAnim = anim;
  host::RunManualTicks(3);
  EXPECT_EQ(PointerAnimSprite, 0);
  host::RunManualTicks(1);  // clock 4
  EXPECT_EQ(PointerAnimSprite, 0xAE00C);
  host::RunManualTicks(4);  // clock 8
  EXPECT_EQ(PointerAnimSprite, 0xAE00D);
  // The pointer already stands on the entry to show next, here the closing 0.
  EXPECT_EQ(PointerAnim.load(), anim + 2);
  host::RunManualTicks(4);  // clock 12: the end
  EXPECT_EQ(PointerAnimSprite, 0);
  EXPECT_EQ(PointerAnim.load(), nullptr);
}

TEST_F(TimerTest, RealTimeTicksOnTheClockThreadOnlyWhileTheDisplayIsThere) {
  Start(host::ClockMode::kRealTime);
  ASSERT_TRUE(WaitForClock(3));
  EXPECT_TRUE(netOffMainThread);

  DisplayLost = 1;
  std::this_thread::sleep_for(std::chrono::milliseconds(40));  // a tick in flight ends
  int32_t paused = InternalClock;
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(InternalClock, paused);

  DisplayLost = 0;
  EXPECT_TRUE(WaitForClock(paused + 3));
  StopTimer();
  int32_t stopped = InternalClock;
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(InternalClock, stopped);
}

TEST_F(TimerTest, AClockThatCannotStartIsFatal) {
  host::ConfigureHost(host::HeadlessOptions());
  ASSERT_TRUE(host::StartClock(5, [] {}));  // the clock is taken
  EXPECT_EQ(testsupport::ExpectFatal([] { StartTimer(); }),
            "Error = Could not find timer resolution\n");
  // This clock was started directly through the host, so the test stops it itself.
  host::StopClock();
}

}  // namespace
