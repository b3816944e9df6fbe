// What the host's window, screen, event and message-box files share.
#pragma once

#include <SDL.h>

namespace host {

SDL_Window* MainWindow();

}  // namespace host
