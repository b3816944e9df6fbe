// What the main thread's waits wake on when the video driver cannot wait for events itself: the
// clock signals after every tick, and every event put into the queue signals, whichever thread
// puts it there. Internal to the host.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

void SignalWakeup();
// The number of signals so far; a wait passes this in so that a signal between the look and the
// wait is not lost.
uint64_t WakeupCount();
// Waits until a signal after `seen` or until `deadline`.
void WaitForWakeup(uint64_t seen, std::chrono::steady_clock::time_point deadline);

}  // namespace host
