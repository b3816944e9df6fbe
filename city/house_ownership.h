// Destroying houses and passing them from team to team, and the radar's timed marks.
#pragma once

#include <cstdint>

struct HOUSE;

// Gives the house to `team` (0 the Council).
void ChangeHouseOwner(HOUSE* house, int32_t team);

// A timed mark on the radar: its pattern is a run of consecutive sprite ids, `pattern` the one
// showing now (0: the entry is free), `duration` the frames left.
struct RadarEvent {
  int32_t stamp;     // SyncCount when the current frame began
  int32_t duration;  // frames of the pattern still to show
  int32_t pattern;   // sprite id of the current frame, 0 none
  int32_t x, y;      // tile
  int32_t arg;       // the team concerned, the print's colour set
};
static_assert(sizeof(RadarEvent) == 24);
constexpr int32_t kRadarEventCount = 48;
extern RadarEvent RadarEvents[kRadarEventCount];
