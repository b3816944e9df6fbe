// What a house type needs before it can be upgraded: charges of installed products, more than a
// number of items of one product, a death on its plot, or the owner's capital.
#pragma once

#include <array>
#include <cstdint>

#include "platform/balance.h"

struct UpgradeNeed {
  int32_t type;             // HOUSES row
  int32_t charged[4];       // products that must have charges left, up to the first -1
  int32_t manyOf;           // product of which more than `manyMoreThan` items are installed, -1 none
  int32_t manyMoreThan;
  int32_t deathOnPlot;      // 1: a team member died on the plot
  int32_t capital;          // the owner's cash less its loan at least this, 0 none
};
constexpr int32_t kUpgradeNeeds = 22;
extern const std::array<UpgradeNeed, kUpgradeNeeds> UpgradeNeeds;
