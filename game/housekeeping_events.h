// The housekeeping events: twenty rows, run one per sub-step of a game day in row order.
#pragma once

#include <cstdint>

struct HousekeepingEvent {
  int32_t event;       // its sub-step in the day
  const char* name;
  void (*run)();
  void (*then)();      // a second routine run right after, or none
};

constexpr int32_t kHousekeepingEvents = 20;
extern const HousekeepingEvent HousekeepingEvents[kHousekeepingEvents];

// Runs row `event` (0..19).
void RunHousekeepingEvent(int32_t event);
