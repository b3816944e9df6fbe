// The display device on the main window and its two surfaces of 16-bit pixels in the layout the
// host was configured with (host.h). The front buffer is what the window shows: it is scaled to
// the window, by the largest whole number that fits, letterboxed otherwise. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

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

// The display device on the main window: its own pixels, or the SDL renderer the host options
// name, else whatever renderer the system offers; false when there is no window or the system
// cannot make one. Opening an open device keeps it.
bool OpenDisplayDevice();
void CloseDisplayDevice();
bool DisplayDeviceOpen();
// The open device's name ("surface", "software", "opengl", ...); empty without one.
const char* DisplayDeviceName();

// Makes the front and back buffers of width x height pixels; false without a device or when the
// system refuses. Both start black.
bool CreateSurfaces(int width, int height);
void ReleaseSurfaces();
bool SurfacesExist();
// The channel masks of the surfaces' pixel format; all zero without surfaces.
PixelMasks SurfaceMasks();

// The front buffer's memory and its pitch in bytes, or nullptr without surfaces. Whoever writes
// into it says where with FrontChanged, or writes through CopyToFront; unlocking shows what
// changed (nothing when nothing did).
uint16_t* LockFront(int32_t* pitchBytes);
void FrontChanged(int x, int y, int width, int height);
// Copies a rectangle of pixels into the front buffer, from `from`, its top left pixel, with rows
// `fromPitch` pixels apart; only what differs from what the front held counts as changed.
void CopyToFront(const uint16_t* from, int fromPitch, int x, int y, int width, int height);
void UnlockFront();

// Fills the back buffer with one pixel; PresentBack puts the back buffer on the front and shows it.
void FillBack(uint16_t pixel);
void PresentBack();

// Shows the front buffer again, as it is (the window was uncovered or resized).
void RefreshScreen();

// What the window shows of the screen, at the window's scale, as 0xAARRGGBB pixels read back from
// the display device; false without one.
bool ReadShownScreen(std::vector<uint32_t>& pixels);

// Maps a position in window coordinates to screen pixels, clamped to the screen.
void WindowToScreen(int windowX, int windowY, int* screenX, int* screenY);

}  // namespace host
