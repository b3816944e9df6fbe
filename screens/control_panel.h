// The control panel and screen frame: what the game step uses.
#pragma once

#include <cstdint>

// Asks the current panel screen to rebuild.
extern int32_t ScreenLeave;

// Sets the sprite printers' clip rectangle and target (the map buffer when the flag is set).
void SetClipWindow(int32_t x, int32_t y, int32_t width, int32_t height, int32_t toMap);
// Shows the panel of the current selection again.
void RefreshControlPanel();
// Ends a panel screen and gives the whole map view back.
void ClosePanel();
// Lets the pointer move over the whole screen again.
void FreeMouse();
