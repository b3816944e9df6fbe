// Every mutable global of city/ and its reset rule:
// level, difficulty, complaints and map loading.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace city_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace city_state
