// The game screens' handling of input events.
#pragma once

#include <cstdint>

// Acts on an event word (map clicks, radar, panel buttons) and returns the event word left for
// the caller.
int32_t HandleGameEvent(int32_t event);
