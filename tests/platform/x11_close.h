// Test support: asks a window on an X display to close, as a window manager does when its close
// button is pressed (the WM_DELETE_WINDOW protocol message), and reads what the window shows.
#pragma once

#include <cstdint>
#include <vector>

// False when the display cannot be opened or the message cannot be sent.
bool SendWindowClose(const char* display, unsigned long window);

// The window's pixels, row by row; empty when the display or the window cannot be read.
std::vector<uint32_t> WindowPixels(const char* display, unsigned long window);
