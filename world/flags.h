// The game's condition and state flags, stored with saved games.
#pragma once

#include <cstdint>

constexpr int32_t kFlagCount = 146;
extern int32_t Flags[kFlagCount];

// Set when the player's team has a police station.
constexpr int32_t kFlagPoliceStation = 0;
// Per team 0..4: 1 + the GameTime at which the team's debt was first seen; 0 none (so that debt
// seen on day 0 is told apart from none).
constexpr int32_t kFlagDebtSince = 22;
// The seven game-end conditions; a negative entry is finished and never tested again.
constexpr int32_t kFirstCondition = 139;
constexpr int32_t kLastCondition = 145;
