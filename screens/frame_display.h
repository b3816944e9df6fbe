// The frame display's requests that the game step makes.
#pragma once

#include <cstdint>

// Asks the panel to draw cash, date and speed again in the next frame.
extern int32_t RedrawPanelFigures;
// The status text last drawn; clearing it draws the status line again.
extern const char* ShownStatusText;
