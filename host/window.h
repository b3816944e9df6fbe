// The game's one main window. Only the main thread calls these; on another thread they do nothing.
#pragma once

namespace host {

// Creates the hidden main window of the given client size; false when SDL's video cannot start or
// the window cannot be made.
bool CreateWindow(const char* title, int width, int height);
// Destroys the window (and whatever the display made on it) and stops SDL's video.
void DestroyWindow();

const char* WindowTitle();
// The window's client size in window coordinates; 0 x 0 without a window.
void WindowSize(int* width, int* height);

// Desktop full screen, or back to an ordinary window; false when the system refuses.
bool SetWindowFullScreen(bool fullScreen);
bool WindowFullScreen();
// Makes the window an ordinary desktop window whose client area is width x height, not above
// other windows, inside the desktop's work area, shown and in front.
void MakeOrdinaryWindow(int width, int height);
// Shows the window, brings it to the front and gives it the keyboard focus.
void ShowWindow();

// The system pointer: shown after a fatal error, at shutdown and while the game is inactive.
void ShowSystemCursor();
void HideSystemCursor();

// Asks the event queue to end the program (the window's last message).
void PostQuit();

// True on the thread that started the program (the only one that may call SDL).
bool OnMainThread();

}  // namespace host
