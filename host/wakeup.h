// What the main thread's waits wake on when the video driver cannot wait for events itself: the
// clock signals after every tick, and every event put into the queue signals, whichever thread
// puts it there. Internal to the host.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

enum class Wakeup { kEvent, kTick };

void SignalWakeup(Wakeup what);

// The signals so far; a wait passes them in so that a signal between the look and the wait is
// not lost.
struct WakeupCounts {
  uint64_t events = 0, ticks = 0;
};
WakeupCounts CurrentWakeups();

// Waits until an event is signalled after `seen`, the tick count reaches `untilTick` (0: ticks
// do not end the wait) or `deadline` passes. Ticks before `untilTick` wake no one.
void WaitForWakeup(const WakeupCounts& seen, uint64_t untilTick,
                   std::chrono::steady_clock::time_point deadline);

}  // namespace host
