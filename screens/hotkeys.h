// The keyboard hotkeys of the screens.
#pragma once

#include <cstdint>

// Takes the waiting key and acts on it; `inPopup` is 1 from the pop-up window's loop. Returns
// the key when it is not a hotkey, else 0.
int32_t KeyHotkeys(int32_t screenKind);
// The arrow keys of the panel screens; returns the key when it is not theirs.
int32_t KeyArrows(int32_t key);
// The palette entry the colour keys change.
extern int32_t PaletteTweakIndex;
