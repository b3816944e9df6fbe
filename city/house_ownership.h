// Destruction and change of ownership of houses, and the radar's timed marks.
#pragma once

#include <cstdint>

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
