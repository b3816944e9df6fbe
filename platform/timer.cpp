#include "platform/timer.h"

#include <chrono>

#include "host/clock.h"
#include "host/events.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"

std::atomic<int32_t> InternalClock{0};
std::atomic<int32_t> fStopClock{0};
int32_t SeqStep = 3;
int32_t GTU = 60;
std::atomic<const int32_t*> PointerAnim{nullptr};
std::atomic<int32_t> PointerAnimSprite{0};
int32_t TimerId = 0;
int32_t TimerPeriod = 0;
TimerHooks TimerHook{nullptr};

int32_t StartTimer() {
  // The clock sleeps to absolute deadlines at the system's finest resolution.
  TimerPeriod = 1;
  if (!host::StartClock(kTimerPeriodMs, TimerCallback))
    FatalError("Could not find timer resolution", 0);
  TimerId = 1;
  return 1;
}

void StopTimer() {
  if (TimerId) host::StopClock();
  TimerId = 0;
}

void TimerCallback() {
  if (DisplayLost) return;
  if (fStopClock == 0) {
    int32_t clock = ++InternalClock;
    const int32_t* anim = PointerAnim;
    if (anim && clock % 4 == 0) {
      // A list the screens set meanwhile wins over the step of the old one.
      if (*anim != 0) {
        if (PointerAnim.compare_exchange_strong(anim, anim + 1)) PointerAnimSprite = anim[0];
      } else if (PointerAnim.compare_exchange_strong(anim, nullptr)) {
        PointerAnimSprite = 0;
      }
    }
    if (TimerHook.netTick) TimerHook.netTick();
  }
}

void WaitForClockTick() {
  if (host::ClockRunning() && host::RunningClockMode() == host::ClockMode::kManual) {
    host::RunManualTicks(1);
    return;
  }
  // A clock that stands (stopped, or the game in the background) ends the wait after two periods.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2 * kTimerPeriodMs);
  const int32_t start = InternalClock;
  while (InternalClock == start) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    host::WaitForTickOrEvent(static_cast<int>(left.count()));
  }
}
