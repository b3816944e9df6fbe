#include "host/clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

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

void Run(TickFunction tick, std::chrono::milliseconds period) {
  Clock::time_point next = Clock::now() + period;
  std::unique_lock<std::mutex> lock(state.mutex);
  for (;;) {
    if (state.wake.wait_until(lock, next, [] { return state.stop; })) break;
    lock.unlock();
    tick();
    lock.lock();
    next += period;
    // After a long stall (a suspended machine, a debugger) start afresh instead of catching up.
    Clock::time_point now = Clock::now();
    if (now - next > 8 * period) next = now + period;
  }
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
    thread = std::move(state.thread);
  }
  state.wake.notify_all();
  if (!thread.joinable()) return;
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

void RunManualTicks(int count) {
  for (int i = 0; i < count; ++i) {
    TickFunction tick;
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      if (!state.running || state.mode != ClockMode::kManual) return;
      tick = state.tick;
    }
    tick();
  }
}

}  // namespace host
