// Every mutable global of screens/ and its reset rule:
// modes, selection, panels, buttons, pointer and radar.
#pragma once

#include <span>

#include "world/state_refs.h"

namespace screens_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace screens_state
