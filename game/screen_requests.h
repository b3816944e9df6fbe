// What the lock-step code leaves for the screens, which read it each frame: flags, and local events
// that the screens drain after the frame's game step. The screens' own headers include this one,
// so their callers see the same names.
#pragma once

#include <atomic>
#include <cstdint>

#include "world/local_events.h"
#include "world/step_counters.h"  // RedrawPanelFigures

// Set from StartGame to ExitGame: a game is running. Read by the timer thread.
extern std::atomic<int32_t> fGameActive;
// The reason code of the end of a level; 0 while none.
extern int32_t EndReason;
// The status text last drawn; clearing it draws the status line again.
extern const char* ShownStatusText;
// Asks the current panel screen to rebuild.
extern int32_t ScreenLeave;

// The selected person's panel is brought up to date in the next frame; set every game day. Kept
// here, off the shared record, because the selection is this machine's own.
extern int32_t SelectionUpdate;

// The local events the screens drain after the step: world/local_events.h.
