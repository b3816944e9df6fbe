// The kill counts of this machine's team during the current mission, and the level counters the
// mission goals read.
#pragma once

#include <cstdint>

// Per victim type: the kills of this machine's team since the mission started; saved whole.
constexpr int32_t kKillCountTypes = 28;
extern int32_t MissionCharKills[kKillCountTypes];
// Fixers killed by flagged Gangsters on level 22; attacks by this machine's Brutos on houses of
// the fourth team of TeamOrder on level 27. Saved.
extern int32_t Level22Kills;
extern int32_t Level27Attacks;
