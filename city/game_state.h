// The game-state reset and the level chosen.
#pragma once

#include <cstdint>

// The difficulty (0 easiest) and the level number of the game being set up or played.
extern int32_t Difficulty;
extern int32_t LevelNo;

// Clears the per-game globals for a new game (flag 1) or a loaded one.
void ResetGameState(int32_t newGame);
