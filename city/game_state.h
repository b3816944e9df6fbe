// The game-state reset.
#pragma once

#include <cstdint>

// Clears the per-game globals for a new game (flag 1) or a loaded one.
void ResetGameState(int32_t newGame);
