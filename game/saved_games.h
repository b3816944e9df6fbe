// Saved games: what the commands need.
#pragma once

#include <cstdint>

// Names save slot 9 "Out Of Sync Saved Game" and saves the game into it.
void SaveOutOfSyncGame();

// Nonzero while a saved game waits to be restored by the next map load (the map loader's,
// city/maps.h).
extern int32_t RestorePending;

// Reads the steps of `mask` from save slot `slot`; nonzero when they were read.
int32_t LoadSlot(int32_t slot, int32_t mask);
