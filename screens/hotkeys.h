// The keyboard hotkeys of the screens.
#pragma once

#include <cstdint>

// Takes the waiting key and handles the hotkeys of the game screen (0) or of the menu screens
// (1); returns a key or event word for the caller to act on, or 0.
int32_t KeyHotkeys(int32_t screenKind);
// The arrow keys of the panel screens; returns the key when it is not theirs.
int32_t KeyArrows(int32_t key);
