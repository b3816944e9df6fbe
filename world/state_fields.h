// Every mutable global of world/ and its reset rule:
// world records, map, objects, view and message ring.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace world_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace world_state
