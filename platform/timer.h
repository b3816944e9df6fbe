// The 17 ms periodic timer that drives the game clock. The tick runs on the clock's own thread in
// real time, or on the caller's thread when the manual clock runs it (host/clock.h); it never
// draws and never calls SDL. While the display is lost the tick does nothing, so the game pauses.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int32_t kTimerPeriodMs = 17;

// Ticks since start-up; only the tick writes it.
extern std::atomic<int32_t> InternalClock;
// While 1 the clock does not advance (the tick still refreshes the pointer during loads).
extern std::atomic<int32_t> fStopClock;
// A pointer animation: a list of sprite ids ended by 0, or nullptr.
extern std::atomic<const int32_t*> PointerAnim;
// The sprite the animation shows now, 0 for none; the pointer layer turns it into the pointer's
// animation frame on the main thread.
extern std::atomic<int32_t> PointerAnimSprite;
extern int32_t TimerId;
extern int32_t TimerPeriod;

// Work of other layers that the tick runs; each may be null. They run on the timer's thread, must
// be quick and must not call SDL.
struct TimerHooks {
  void (*netTick)();  // every tick while the clock runs, after the pointer animation
};
extern TimerHooks TimerHook;

// Starts the periodic tick; 1 on success. A clock that cannot start is fatal: "Could not find
// timer resolution".
int32_t StartTimer();
void StopTimer();
// One tick of the timer.
void TimerCallback();
// Lets the clock advance once: on the manual clock runs a tick; in real time sleeps until the
// clock moves (events that come meanwhile are queued) or two periods pass.
void WaitForClockTick();

// The ticks one game step stands for (3), and the ticks of one game-time unit (60).
extern int32_t SeqStep;
extern int32_t GTU;
