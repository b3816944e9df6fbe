/*
 * Works on any window through a display connection of its own: each call opens the display, does
 * its one job and closes it again, so nothing is kept between calls. One function sends the window
 * a close request, the other copies its visible pixels.
 */
#include "tests/platform/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool SendWindowClose(const char* display, unsigned long window) {
  Display* d = XOpenDisplay(display);
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(d, window, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return sent != 0;
}

namespace {
// Reports a failed request as a failed read instead of ending the program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }
}  // namespace

std::vector<uint32_t> WindowPixels(const char* display, unsigned long window, int* width) {
  std::vector<uint32_t> pixels;
  Display* d = XOpenDisplay(display);
  if (!d) return pixels;
  auto previous = XSetErrorHandler(IgnoreError);
  XWindowAttributes a{};
  if (XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable) {
    if (XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(a.width),
                                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap)) {
      pixels.reserve(static_cast<size_t>(a.width) * static_cast<size_t>(a.height));
      if (width) *width = a.width;
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
      XDestroyImage(image);
    }
  }
  // The error handler belongs to the whole process, so the previous one has to come back. XSync
  // waits for the server's answers first, so that a late error still meets IgnoreError and not the
  // restored handler.
  XSync(d, False);
  XSetErrorHandler(previous);
  XCloseDisplay(d);
  return pixels;
}
