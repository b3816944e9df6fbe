// The built-in tables of the team accounts.
#pragma once

#include <array>
#include <cstdint>

#include "city/teams.h"
#include "platform/balance.h"

// A game flag set (to -1, never back) once MyTeam has completed a house of every type listed.
struct HouseSetUnlock {
  int32_t flag;
  int32_t types[5];  // ended by -1
};
constexpr int32_t kHouseSetUnlocks = 14;
extern const std::array<HouseSetUnlock, kHouseSetUnlocks> HouseSetUnlocks;
// Set from level 2 on.
constexpr int32_t kFlagLaterLevels = 99;
