// What the host's window, screen and event files share.
#pragma once

#include <SDL.h>

namespace host {

SDL_Window* MainWindow();

}  // namespace host
