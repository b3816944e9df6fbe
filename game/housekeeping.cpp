/*
 * Runs one housekeeping row by table index, unchecked, so callers must stay within 0 to 19.
 */
#include "game/housekeeping_events.h"

void RunHousekeepingEvent(int32_t event) {
  const HousekeepingEvent& row = HousekeepingEvents[event];
  row.run();
  if (row.then) row.then();
}
