// The game modes and the requests that change them.
#pragma once

#include <cstdint>

// The in-game frame loop.
constexpr int32_t kModeScrollMap = 1;

extern int32_t CurrentMode;
// Set when the current screen's frame loop is to end (a mode change, or the display switched);
// the mode loop clears it.
extern int32_t ModeChangeRequest;

// Returns to the mode on top of the stack.
void PopMode();
// Makes a mode current that is current or on the stack; 1 when found, 0 when not.
int32_t ReturnToMode(int32_t mode);
