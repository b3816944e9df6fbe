// What the lock-step code leaves for the screens, which read it each frame, and the calls into the
// screens that app/ installs (a call left out does nothing). The screens' own headers include this
// one, so their callers see the same names.
#pragma once

#include <atomic>
#include <cstdint>

#include "world/step_counters.h"  // RedrawPanelFigures

// Set from StartGame to ExitGame: a game is running. Read by the timer thread.
extern std::atomic<int32_t> fGameActive;
// The reason code of the end of a level; 0 while none.
extern int32_t EndReason;
// The map view is rendered afresh in the next frame.
extern int32_t fRedrawMap;
// The status text last drawn; clearing it draws the status line again.
extern const char* ShownStatusText;
// Asks the current panel screen to rebuild.
extern int32_t ScreenLeave;

struct ScreenHooks {
  void (*refreshControlPanel)();        // shows the panel of the current selection again
  void (*selectButton)(int32_t id, int32_t on);  // the pause button's look
  void (*endOwnGame)();                 // leaves the in-game mode for the end sequence
};
extern ScreenHooks ScreenCalls;
