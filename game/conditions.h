// The game-end conditions, one tested per sub-step in turn.
#pragma once

#include <cstdint>

// The Flags index of the next condition, 139..145.
extern int32_t CondCheckCount;

// Cash at or below which a human team is in debt, and the days it may stay there after the
// warning before its game ends.
constexpr int32_t kDebtLimit = -2000;
constexpr int32_t kDebtDaysAllowed = 120;

void CheckConditions();
