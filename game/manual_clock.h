// The manual clock: tests, benchmarks and the headless runner run the timer's game-clock work
// themselves on the calling thread, with no timer thread. Connects to the host's manual clock.
#pragma once

#include <cstdint>

// One timer tick's work for the game: while the clock runs, InternalClock + 1 and NetTick.
void RunManualClockTick();
void RunManualClockTicks(int32_t ticks);
