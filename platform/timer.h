// The 17 ms periodic timer.
#pragma once

#include <atomic>
#include <cstdint>

void StopTimer();

// Timer ticks since the game was set up; only the timer tick advances it.
extern std::atomic<int32_t> InternalClock;
// While set, the tick leaves InternalClock and the step clock alone.
extern std::atomic<int32_t> fStopClock;
// The ticks one game step stands for (3), and the ticks of one game-time unit (60).
extern int32_t SeqStep;
extern int32_t GTU;
