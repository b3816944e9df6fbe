// The main thread's waits end for what they wait on: the next tick of the clock, an event put
// into the queue by another thread; and a wait for events alone is not ended by the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/clock.h"
#include "host/events.h"
#include "host/host.h"
#include "host/window.h"

namespace {

using Clock = std::chrono::steady_clock;

void Nothing() {}

class WaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    host::ConfigureHost(host::HostOptions{});
    ASSERT_TRUE(host::CreateWindow("wait", 64, 48));
  }
  void TearDown() override {
    host::StopClock();
    host::DestroyWindow();
    host::ConfigureHost({});
  }
  static void Drain() {
    host::Event e;
    while (host::PollEvent(e)) {
    }
  }
};

TEST_F(WaitTest, AWaitForTheClockEndsAtTheNextTick) {
  // A period far longer than a tick of the game, so that a wait that ends at once shows.
  ASSERT_TRUE(host::StartClock(200, Nothing));
  Drain();
  const uint64_t start = host::TicksRun();
  int waits = 0;
  while (host::TicksRun() < start + 3 && waits < 100) {
    host::WaitForTickOrEvent(10000);
    Drain();
    ++waits;
  }
  EXPECT_GE(host::TicksRun(), start + 3);
  EXPECT_LE(waits, 6);  // a wait ends at a tick (or for an event), not before
}

TEST_F(WaitTest, AWaitForSeveralTicksSleepsThroughTheOnesBefore) {
  ASSERT_TRUE(host::StartClock(50, Nothing));
  Drain();
  const uint64_t start = host::TicksRun();
  int waits = 0;
  while (host::TicksRun() < start + 4 && waits < 100) {
    host::WaitForTicksOrEvent(4, 10000);
    Drain();
    ++waits;
  }
  EXPECT_GE(host::TicksRun(), start + 4);
  EXPECT_LE(waits, 2);  // the ticks before the fourth ended no wait
}

TEST_F(WaitTest, AnEventFromAnotherThreadEndsAWaitForEvents) {
  ASSERT_TRUE(host::StartClock(17, Nothing));
  Drain();
  const Clock::time_point start = Clock::now();
  const uint64_t ticksAtStart = host::TicksRun();
  // The key comes once the clock has ticked a few times, which the wait must sleep through.
  std::thread feeder([ticksAtStart, start] {
    while (host::TicksRun() < ticksAtStart + 3 && Clock::now() - start < std::chrono::seconds(20))
      std::this_thread::yield();
    host::FeedKey("F5", true);
  });
  host::Event e;
  bool got = false;
  int waits = 0;
  while (!got && Clock::now() - start < std::chrono::seconds(20)) {
    host::WaitForEvent(30000);
    ++waits;
    got = host::PollEvent(e);
  }
  feeder.join();
  ASSERT_TRUE(got);
  EXPECT_EQ(e.type, host::EventType::kKeyDown);
  EXPECT_EQ(e.key, host::Key::kF5);
  // The clock ticked meanwhile; a wait for events alone slept through the ticks.
  EXPECT_LE(waits, 2);
}

}  // namespace
