// The game modes and the requests that change them.
#pragma once

#include <cstdint>

// Set when the current screen's frame loop is to end (a mode change, or the display switched);
// the mode loop clears it.
extern int32_t ModeChangeRequest;
