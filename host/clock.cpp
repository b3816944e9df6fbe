/*
 * Calls a tick function periodically, from a thread of its own in real time or from the caller
 * through RunManualTicks. Starting and stopping change the shared state under its mutex, and the
 * condition variable lets a stop cut the thread's sleep short. The tick count and next deadline
 * are atomics, so waiting code can read them without that mutex.
 */
#include "host/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "host/wakeup.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
  std::mutex mutex;
  std::condition_variable wake;
  std::thread thread;
  bool running = false;
  bool stop = false;
  ClockMode mode = ClockMode::kRealTime;
  TickFunction tick = nullptr;
} state;

// Read by the main thread's waits without the lock.
std::atomic<uint64_t> ticksRun{0};
std::atomic<int64_t> nextDeadline{0};  // steady clock, nanoseconds since its epoch; 0: none
std::atomic<int64_t> periodNs{0};

int64_t Nanoseconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void Run(TickFunction tick, std::chrono::milliseconds period) {
  Clock::time_point next = Clock::now() + period;
  periodNs = std::chrono::duration_cast<std::chrono::nanoseconds>(period).count();
  nextDeadline = Nanoseconds(next);
  std::unique_lock<std::mutex> lock(state.mutex);
  for (;;) {
    // The predicate is tested before sleeping, so a stop requested during the tick is seen here at
    // once.
    if (state.wake.wait_until(lock, next, [] { return state.stop; })) break;
    // The tick runs unlocked because it may call StopClock, which takes the same mutex.
    lock.unlock();
    tick();
    // Counting from the old deadline, not from now, keeps a late tick from shifting the later
    // ones.
    next += period;
    // After a long stall (a suspended machine, a debugger) start afresh instead of catching up.
    Clock::time_point now = Clock::now();
    // With a 10 ms period, a lag of up to 80 ms is made up by ticks in quick succession; beyond
    // that the missed ones are dropped.
    if (now - next > 8 * period) next = now + period;
    // Stored before the count goes up, so whoever sees the new count also sees the new deadline.
    nextDeadline = Nanoseconds(next);
    ++ticksRun;
    SignalWakeup(Wakeup::kTick);
    lock.lock();
  }
  nextDeadline = 0;
}

}  // namespace

bool StartClock(int periodMs, TickFunction tick) {
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.running || periodMs <= 0 || !tick) return false;
  state.mode = Options().clock;
  state.tick = tick;
  state.stop = false;
  if (state.mode == ClockMode::kRealTime) {
    try {
      state.thread = std::thread(Run, tick, std::chrono::milliseconds(periodMs));
    } catch (const std::system_error&) {
      return false;
    }
  }
  state.running = true;
  return true;
}

void StopClock() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.running) return;
    state.running = false;
    state.stop = true;
    state.tick = nullptr;
    // Moved out so that the join happens without the mutex, which Run needs to take again before
    // it can finish.
    thread = std::move(state.thread);
  }
  state.wake.notify_all();
  if (!thread.joinable()) return;
  // A thread cannot join itself.
  if (thread.get_id() == std::this_thread::get_id()) thread.detach();
  else thread.join();
}

bool ClockRunning() {
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.running;
}

ClockMode RunningClockMode() {
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.mode;
}

uint64_t TicksRun() { return ticksRun; }

int MillisecondsToNextTick(int ahead) {
  const int64_t next = nextDeadline;
  if (next == 0) return -1;
  const int64_t left = next + std::max(ahead - 1, 0) * periodNs - Nanoseconds(Clock::now());
  // Rounded up so that a wait does not end before the tick: 1.2 ms left gives 2.
  return left <= 0 ? 0 : static_cast<int>((left + 999999) / 1000000);
}

void RunManualTicks(int count) {
  for (int i = 0; i < count; ++i) {
    TickFunction tick;
    {
      // Read afresh each round, so a tick that stops the clock also ends the loop.
      std::lock_guard<std::mutex> lock(state.mutex);
      if (!state.running || state.mode != ClockMode::kManual) return;
      tick = state.tick;
    }
    tick();
    ++ticksRun;
  }
}

}  // namespace host
