// Test support: asks a window on an X display to close, as a window manager does when its close
// button is pressed (the WM_DELETE_WINDOW protocol message).
#pragma once

// False when the display cannot be opened or the message cannot be sent.
bool SendWindowClose(const char* display, unsigned long window);
