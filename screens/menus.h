// The full-screen menus' globals that the game step reads.
#pragma once

#include <atomic>
#include <cstdint>

// Holds the game clock while a full-screen menu is shown. Read by the timer thread.
extern std::atomic<int32_t> MenuPause;
