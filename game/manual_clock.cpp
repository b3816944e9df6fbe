/*
 * Does a tick's game work on the calling thread: InternalClock moves first, then NetTick runs, and
 * a set fStopClock suppresses both.
 */
#include "game/manual_clock.h"

#include "game/step_clock.h"
#include "platform/timer.h"

void RunManualClockTick() {
  if (fStopClock.load() != 0) return;
  InternalClock.fetch_add(1);
  NetTick();
}

void RunManualClockTicks(int32_t ticks) {
  for (int32_t i = 0; i < ticks; ++i) RunManualClockTick();
}
