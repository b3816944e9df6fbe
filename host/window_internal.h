// What the host's window, screen, event and message-box files share.
#pragma once

#include <SDL.h>

namespace host {

SDL_Window* MainWindow();

// Once the video has started: a broken connection to the X server ends the program through
// ExitProgram(1).
void WatchDisplayConnection();
// True once the connection to the display has broken: nothing more may be asked of SDL's video.
bool DisplayLost();
// True under X when no window manager runs that could grant a full-screen request.
bool WithoutWindowManager(SDL_Window* window);

}  // namespace host
