// The game-state reset and the level chosen.
#pragma once

#include <cstdint>

#include "platform/session.h"  // LevelNo, Difficulty

// Clears the per-game globals for a new game (flag 1) or a loaded one.
void ResetGameState(int32_t newGame);
