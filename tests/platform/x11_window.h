// Test support: a window on an X display as a window manager or a screen grabber sees it. It can
// be asked to close, as when its close button is pressed (the WM_DELETE_WINDOW protocol message),
// and its pixels can be read.
#pragma once

#include <cstdint>
#include <vector>

// False when the display cannot be opened or the message cannot be sent.
bool SendWindowClose(const char* display, unsigned long window);

// The window's pixels as 0xRRGGBB, row by row, and its width; empty when the display or the
// window cannot be read.
std::vector<uint32_t> WindowPixels(const char* display, unsigned long window, int* width = nullptr);
