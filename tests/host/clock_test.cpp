/*
 * Runs the host clock in its real-time and manual modes with a callback that counts ticks and
 * notes whether it ran off the test's thread. The fixture resets that shared state before each
 * test; afterwards it stops the clock and restores default options, so no clock ticks into the
 * next test. Tests that need a mode configure it before starting the clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/clock.h"

namespace {

// Atomic because the real-time clock's thread writes it while the test thread reads it.
std::atomic<int> ticks{0};
std::atomic<bool> offMainThread{false};
// Set before a clock starts and only read by Tick after that, so it needs no atomic.
std::thread::id testThread;

void Tick() {
  ++ticks;
  if (std::this_thread::get_id() != testThread) offMainThread = true;
}

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ticks = 0;
    offMainThread = false;
    testThread = std::this_thread::get_id();
  }
  void TearDown() override {
    host::StopClock();
    host::ConfigureHost({});
  }
  static void Configure(host::ClockMode mode) {
    host::HostOptions o;
    o.clock = mode;
    host::ConfigureHost(o);
  }
  // Polls so that a slow machine gets up to ten seconds while a fast one returns early.
  static bool WaitForTicks(int n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ticks < n && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ticks >= n;
  }
};

TEST_F(ClockTest, RealTimeTicksOnItsOwnThreadUntilStopped) {
  Configure(host::ClockMode::kRealTime);
  ASSERT_TRUE(host::StartClock(17, Tick));
  EXPECT_FALSE(host::StartClock(17, Tick));  // one clock at a time
  ASSERT_TRUE(WaitForTicks(4));
  EXPECT_TRUE(offMainThread);
  host::RunManualTicks(100);  // no effect on a real-time clock
  host::StopClock();
  EXPECT_FALSE(host::ClockRunning());
  // A thread that outlived StopClock would raise the count during the sleep.
  int stopped = ticks;
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(ticks, stopped);
}

TEST_F(ClockTest, ManualClockTicksOnlyWhenAskedOnTheCallersThread) {
  Configure(host::ClockMode::kManual);
  ASSERT_TRUE(host::StartClock(17, Tick));
  EXPECT_EQ(host::RunningClockMode(), host::ClockMode::kManual);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(ticks, 0);
  host::RunManualTicks(7);
  EXPECT_EQ(ticks, 7);
  EXPECT_FALSE(offMainThread);
  host::StopClock();
  host::RunManualTicks(3);
  EXPECT_EQ(ticks, 7);
}

TEST_F(ClockTest, RefusesANonPositivePeriodOrNoTick) {
  EXPECT_FALSE(host::StartClock(0, Tick));
  EXPECT_FALSE(host::StartClock(17, nullptr));
  EXPECT_FALSE(host::ClockRunning());
}

}  // namespace
