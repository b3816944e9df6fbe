// The radar's ring of timed events: a house built or destroyed, shown for the frames of its
// pattern.
#include <array>

#include "city/house_ownership.h"
#include "platform/frame_map.h"
#include "world/step_counters.h"

RadarEvent RadarEvents[kRadarEvents] = {};

namespace {

template <int32_t N>
constexpr std::array<int32_t, N> Run(int32_t first) {
  std::array<int32_t, N> frames{};
  for (int32_t i = 0; i < N; ++i) frames[static_cast<size_t>(i)] = first + i;
  return frames;
}

constexpr std::array<int32_t, kRadarBuiltCount> BuiltRun() {
  std::array<int32_t, kRadarBuiltCount> frames{};
  for (int32_t i = 0; i < kRadarBuiltCount; ++i) frames[static_cast<size_t>(i)] = RadarBuiltFrame(i);
  return frames;
}

constexpr auto kBuiltFrames = BuiltRun();
constexpr auto kDestroyedFrames = Run<kRadarDestroyedCount>(kRadarDestroyedFirst);

// RadarPatternOf picks by position: row 0 is built, row 1 destroyed.
constexpr RadarPattern kPatterns[] = {
    {kRadarBuiltCount, kBuiltFrames.data()},
    {kRadarDestroyedCount, kDestroyedFrames.data()},
};

}  // namespace

// Any value other than kRadarHouseDestroyed gets the built pattern, so the index can't leave the
// table.
const RadarPattern& RadarPatternOf(uint32_t pattern) {
  return kPatterns[pattern == kRadarHouseDestroyed ? 1 : 0];
}

void AddRadarEvent(uint32_t pattern, int32_t x, int32_t y, int32_t arg) {
  const int32_t now = SyncCount.load();
  for (RadarEvent& e : RadarEvents) {
    // Skips slots still in use. Two sync counts make one frame: with a duration of 10 an event
    // keeps its slot up to a difference of 19 and gives it up at 20. If every slot is in use, the
    // new event is dropped.
    if (e.pattern != 0 && (now - e.stamp) / 2 < e.duration) continue;
    e = {now, RadarPatternOf(pattern).frames, pattern, x, y, arg};
    return;
  }
}

void ClearRadarEvents() {
  // Pattern 0 is enough to free a slot; AddRadarEvent overwrites the rest.
  for (RadarEvent& e : RadarEvents) e.pattern = 0;
}
