// The lock-step counters and the pause switches that the world's code reads. The game's step
// clock (game/step_clock.h) advances the counters; the pause command and the full-screen menus
// set the switches.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> SyncCount;  // game steps executed
extern int32_t LoopCounter;             // sub-steps executed
extern int32_t GameTime;                // game days
extern int32_t GameSpeed;               // sub-steps per step
extern int32_t LastSubStep;             // 1 during the last sub-step of a step

// Asks the panel to draw cash, date and speed again in the next frame; the screens clear it.
extern int32_t RedrawPanelFigures;
// Normal speed again (GameSpeed 1), and the figures redrawn.
void ResetGameSpeed();

// The main pause. Read by the timer thread.
extern std::atomic<int32_t> GamePaused;
// Holds the game clock while a full-screen menu is shown. Read by the timer thread.
extern std::atomic<int32_t> MenuPause;
