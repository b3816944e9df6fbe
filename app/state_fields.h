// Every mutable global of app/ (the program: start-up and the mode loop) and its reset rule.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace app_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace app_state
