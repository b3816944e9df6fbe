#include "host/message_box.h"

#include <SDL.h>
#include <cstdio>
#include <cstring>

#include "host/window_internal.h"

namespace host {
namespace {

// A box can only be shown on a real video driver; the dummy and offscreen drivers of headless runs
// have no way to show one and would wait for ever.
bool DisplayUp() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || DisplayLost()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

void ShowMessageBox(const char* caption, const char* text) {
  if (DisplayUp() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, MainWindow()) == 0)
    return;
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace host
