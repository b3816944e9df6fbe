// The display device on the main window and its two surfaces of 16-bit pixels in the layout the
// host was configured with (host.h). The front buffer is what the window shows: it is scaled to
// the window, by the largest whole number that fits, letterboxed otherwise. Main thread only.
#pragma once

#include <cstdint>

namespace host {

struct PixelMasks {
  uint32_t red, green, blue;
};

struct ScreenRect {
  int x, y, width, height;
};

// Where a screen of screenWidth x screenHeight is shown in a window of the given size: the
// largest whole-number scale that fits, centred; scaled down keeping its shape when even scale 1
// does not fit.
ScreenRect FitScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

// The display device (renderer) on the main window; false when there is no window or the
// system cannot make one. Opening an open device keeps it.
bool OpenDisplayDevice();
void CloseDisplayDevice();
bool DisplayDeviceOpen();

// Makes the front and back buffers of width x height pixels; false without a device or when the
// system refuses. Both start black.
bool CreateSurfaces(int width, int height);
void ReleaseSurfaces();
bool SurfacesExist();
// The channel masks of the surfaces' pixel format; all zero without surfaces.
PixelMasks SurfaceMasks();

// The front buffer's memory and its pitch in bytes, or nullptr without surfaces. Unlocking shows
// what was drawn.
uint16_t* LockFront(int32_t* pitchBytes);
void UnlockFront();

// Fills the back buffer with one pixel; PresentBack puts the back buffer on the front and shows it.
void FillBack(uint16_t pixel);
void PresentBack();

// Shows the front buffer again, as it is (the window was uncovered or resized).
void RefreshScreen();

// Maps a position in window coordinates to screen pixels, clamped to the screen.
void WindowToScreen(int windowX, int windowY, int* screenX, int* screenY);

}  // namespace host
