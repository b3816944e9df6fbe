// Placeholder declarations for tasks, until the house records are built.
#pragma once

#include <cstdint>

struct HOUSE;

// The house's `flags` word.
uint32_t HouseFlagsOf(const HOUSE* house);
