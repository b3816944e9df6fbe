#include "host/wakeup.h"

#include <condition_variable>
#include <mutex>

namespace host {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable signalled;
  WakeupCounts counts;
  int tickWaiters = 0;  // waits that a tick ends; a tick wakes no one else
} state;

}  // namespace

void SignalWakeup(Wakeup what) {
  bool wake = true;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    ++(what == Wakeup::kEvent ? state.counts.events : state.counts.ticks);
    if (what == Wakeup::kTick) wake = state.tickWaiters > 0;
  }
  if (wake) state.signalled.notify_all();
}

WakeupCounts CurrentWakeups() {
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.counts;
}

void WaitForWakeup(const WakeupCounts& seen, bool onTick,
                   std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(state.mutex);
  if (onTick) ++state.tickWaiters;
  state.signalled.wait_until(lock, deadline, [&] {
    return state.counts.events != seen.events || (onTick && state.counts.ticks != seen.ticks);
  });
  if (onTick) --state.tickWaiters;
}

}  // namespace host
