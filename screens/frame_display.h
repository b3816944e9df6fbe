// The frame display's state and the requests that the game step and the mode loop make.
#pragma once

#include <cstdint>

#include "game/screen_requests.h"  // RedrawPanelFigures, ShownStatusText

struct Button;

// The status line's text, or none; the mode loop clears it after every handler.
extern const char* StatusText;
// The button whose hover outline is drawn, or none.
extern Button* HoverButton;
// The pointer image asked for in this frame (0 the default pointer), and the one shown last
// (-1 none yet, so that the first frame sets it).
extern int32_t PointerSprite;
extern int32_t ShownPointerSprite;

// The panel layer of a game screen: brings the panel up to date, waits until the step's ticks have
// passed and presents the frame.
void Display();
// The game step of a frame: scrolling and drawing around SyncStep when the map view is shown.
void GameTick(int32_t force);
// Compares the button under the pointer with HoverButton and draws the hover outline, the pointer
// shape and the hover help.
void UpdatePointerHover();
// Forgets the button being timed for help and closes the help box.
void ResetHoverHelp();
