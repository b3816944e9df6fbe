// The game-flow modes' globals that the game step reads and writes.
#pragma once

#include <atomic>
#include <cstdint>

// Set from StartGame to ExitGame: a game is running. Read by the timer thread.
extern std::atomic<int32_t> fGameActive;
// The reason code of the end of a level; 0 while none.
extern int32_t EndReason;
// The map view is rendered afresh in the next frame.
extern int32_t fRedrawMap;
