#include "host/window_internal.h"

#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "host/exit.h"

namespace host {
namespace {

std::atomic<bool> lost{false};

// Xlib calls this when the connection to the X server breaks and ends the process with exit()
// when it returns, which would skip our exit handlers and destroy running threads. The game ends
// through its own exit path instead, with nothing more asked of the display.
int OnConnectionLost(Display*) {
  lost = true;
  std::fprintf(stderr, "Lost the connection to the display\n");
  ExitProgram(1);
}

}  // namespace

void WatchDisplayConnection() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnConnectionLost);
}

bool DisplayLost() { return lost; }

}  // namespace host
