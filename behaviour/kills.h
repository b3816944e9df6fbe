// The kill counts of this machine's team during the current mission.
#pragma once

#include <cstdint>

// Per victim type: the kills of this machine's team since the mission started; saved whole.
constexpr int32_t kKillCountTypes = 28;
extern int32_t MissionCharKills[kKillCountTypes];
