// The game modes and the mode stack: what the game step uses.
#pragma once

#include <cstdint>

// The in-game frame loop.
constexpr int32_t kModeScrollMap = 1;

extern int32_t CurrentMode;
extern int32_t ModeChangeRequest;

// Returns to the mode on top of the stack.
void PopMode();
// Makes a mode current that is current or on the stack; 1 when found, 0 when not.
int32_t ReturnToMode(int32_t mode);
