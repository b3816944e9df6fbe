// Keys for the game: the key the window recorded last, handed out once, and the one held key the
// game asks about.
#pragma once

#include <cstdint>

constexpr int32_t kCtrlKeyCode = 500;

// The waiting key (LastKey), which is then cleared; 0 when none is waiting.
int32_t TakeKey();
// Clears the held Shift and Ctrl.
void ClearInput();
// 1 only for kCtrlKeyCode while Ctrl is held; 0 for every other code.
int32_t IsKeyHeld(int32_t keyCode);
// Nothing to shut down; called at shutdown.
void KeyboardShutdown();
