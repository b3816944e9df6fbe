// Every mutable global of platform/ and its reset rule:
// paths, settings, balance, errors, files, drawing, texts, input, sound and timer.
#pragma once

#include <span>

#include "platform/state_table.h"

namespace platform_state {

extern const std::span<const StateField> kFields;
// Runs the rows' reset rules in order.
void Reset();

}  // namespace platform_state
