/*
 * Holds one SDL window in file-level state and turns requests into SDL calls on it. CreateWindow
 * fills that state and DestroyWindow clears it; in between, the size, full-screen and show calls
 * act on the window. Calls that change something check the thread first; the plain queries do not.
 */
#include "host/window.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <thread>

#include "host/screen.h"
#include "host/window_internal.h"

namespace host {
namespace {

SDL_Window* window = nullptr;
std::string title;
// True only while a start of SDL's video made here is outstanding; video that was already running
// is left running.
bool videoStarted = false;
// Full screen without a window manager: the window itself lies over the whole desktop.
bool laidOver = false;

// Static initialisation runs on the thread that starts the program.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == mainThread; }

SDL_Window* MainWindow() { return window; }

bool CreateWindow(const char* windowTitle, int width, int height) {
  if (!OnMainThread() || window) return false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoStarted = true;
  }
  // SDL reads this hint when a texture is created, so it must be set before then.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) {
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
    return false;
  }
  title = windowTitle;
  WatchDisplayConnection();
  return true;
}

void DestroyWindow() {
  if (!OnMainThread()) return;
  CloseDisplayDevice();
  if (DisplayLost()) {
    // The display is gone: its window and video are dropped, not taken down.
    window = nullptr;
    title.clear();
    videoStarted = false;
    return;
  }
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  laidOver = false;
  title.clear();
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted = false;
}

// The pointer holds only until CreateWindow or DestroyWindow next changes the title; without a
// window the text is empty.
const char* WindowTitle() { return title.c_str(); }

void WindowSize(int* width, int* height) {
  *width = *height = 0;
  if (window) SDL_GetWindowSize(window, width, height);
}

bool SetWindowFullScreen(bool fullScreen) {
  if (!OnMainThread() || !window) return false;
  // Cleared first, so that only the path laying the window over the desktop sets it again.
  laidOver = false;
  // Nobody would grant the request, yet SDL would take the desktop's size for the window's.
  SDL_Rect area;
  if (fullScreen && WithoutWindowManager(window) &&
      SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &area) == 0) {
    // SDL's own full screen and the border go first, so that the client area covers the display:
    // one of 1920 x 1080 at 1920, 0 gives the window just that place and size.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, area.x, area.y);
    SDL_SetWindowSize(window, area.w, area.h);
    laidOver = true;
    return true;
  }
  return SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool WindowFullScreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so either kind counts;
  // laidOver adds the case SDL's flags do not show.
  return window && (laidOver || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

void MakeOrdinaryWindow(int width, int height) {
  if (!OnMainThread() || !window) return;
  laidOver = false;
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowAlwaysOnTop(window, SDL_FALSE);
  SDL_SetWindowSize(window, width, height);
  SDL_Rect area;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0) {
    int x, y;
    SDL_GetWindowPosition(window, &x, &y);
    // Only the left and top edges are pulled in: with a work area starting at y 30, a window at y
    // 10 moves to 30.
    if (x < area.x) x = area.x;
    if (y < area.y) y = area.y;
    SDL_SetWindowPosition(window, x, y);
  }
  ShowWindow();
}

void ShowWindow() {
  if (!OnMainThread() || !window) return;
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
}

void ShowSystemCursor() {
  if (OnMainThread() && SDL_WasInit(SDL_INIT_VIDEO) && !DisplayLost()) SDL_ShowCursor(SDL_ENABLE);
}

void HideSystemCursor() {
  if (OnMainThread() && SDL_WasInit(SDL_INIT_VIDEO) && !DisplayLost()) SDL_ShowCursor(SDL_DISABLE);
}

void PostQuit() {
  if (!OnMainThread() || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e{};
  e.type = SDL_QUIT;
  // SDL copies the event into its queue, so a local one will do.
  SDL_PushEvent(&e);
}

}  // namespace host
