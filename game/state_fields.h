// Every mutable global of game/ and its reset rule:
// step clock, command streams, missions and screen requests.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace game_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace game_state
