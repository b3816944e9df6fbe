// Every mutable global of behaviour/ (the behaviour of people and the police) and its reset rule.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace behaviour_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace behaviour_state
