// The periodic clock behind the game's timer. In real time a thread of its own calls the tick on
// absolute deadlines; the tick never calls SDL. In the manual mode (host.h) no thread runs and the
// caller runs the ticks itself, on its own thread.
#pragma once

#include <cstdint>

#include "host/host.h"

namespace host {

using TickFunction = void (*)();

// Starts calling `tick` every `periodMs` milliseconds in the configured mode. False when a clock
// runs already, the period is not positive, or the thread cannot start.
bool StartClock(int periodMs, TickFunction tick);
// Stops the clock and waits for its thread; called from the tick itself it only asks it to stop.
void StopClock();
bool ClockRunning();
ClockMode RunningClockMode();

// The ticks run so far, in either mode; the main thread's waits watch it.
uint64_t TicksRun();
// Real time: milliseconds until the next tick is due (0 when due now), or with `ahead` the
// tick that many from now (1: the next); -1 while no thread ticks.
int MillisecondsToNextTick(int ahead = 1);

// Manual mode: runs the tick `count` times now. Does nothing while no manual clock runs.
void RunManualTicks(int count);

}  // namespace host
