#include "host/window.h"

#include <SDL.h>

namespace host {
namespace {
void* window = nullptr;
}

void* NativeWindow() { return window; }

void ShowSystemCursor() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace host
