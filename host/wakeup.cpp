/*
 * Counts events and ticks under one mutex and lets threads sleep until a count moves or a deadline
 * passes. Waiting compares against counts taken earlier with CurrentWakeups, so an event signalled
 * between the two calls ends the wait at once instead of being missed.
 */
#include "host/wakeup.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace host {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable signalled;
  WakeupCounts counts;
  int tickWaiters = 0;        // waits that a tick ends; a tick wakes no one else
  uint64_t wakeAtTick = 0;    // the earliest tick count one of them waits for
} state;

}  // namespace

void SignalWakeup(Wakeup what) {
  bool wake = true;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    ++(what == Wakeup::kEvent ? state.counts.events : state.counts.ticks);
    if (what == Wakeup::kTick) wake = state.tickWaiters > 0 && state.counts.ticks >= state.wakeAtTick;
  }
  if (wake) state.signalled.notify_all();
}

WakeupCounts CurrentWakeups() {
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.counts;
}

void WaitForWakeup(const WakeupCounts& seen, uint64_t untilTick,
                   std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(state.mutex);
  const bool onTick = untilTick != 0;
  if (onTick) {
    // The first tick waiter replaces whatever an earlier wait left; later ones can only lower it.
    // With waits for 10 and 7, ticks notify from 7 on.
    state.wakeAtTick = state.tickWaiters == 0 ? untilTick : std::min(state.wakeAtTick, untilTick);
    ++state.tickWaiters;
  }
  state.signalled.wait_until(lock, deadline, [&] {
    return state.counts.events != seen.events || (onTick && state.counts.ticks >= untilTick);
  });
  if (onTick) --state.tickWaiters;
}

}  // namespace host
