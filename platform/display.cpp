/*
 * Opens, switches and closes the game's display through the host layer and gives drawing code a
 * locked screen to write to. gcInit sets up device, mode and surfaces in that order, and creating
 * the surfaces also sets the pixel masks. A drawing pass goes LockScreen, then CopyToScreen or
 * ScreenChanged, then UnlockScreen; ScreenBase is the shared state that tells whether the lock
 * holds.
 */
#include "platform/display.h"

#include "host/message_box.h"
#include "host/screen.h"
#include "host/window.h"

uint8_t PixelFormat = 0;
uint32_t HalfMask = 0xFFFFFFFF;
uint32_t RedMask = 0xFFFF;
uint32_t GreenMask = 0xFFFF;
uint32_t BlueMask = 0xFFFF;
int32_t fFullScreen = 1;
std::atomic<int32_t> DisplayLost{0};
int32_t DisplayWidth = 800;
int32_t DisplayHeight = 600;
int32_t DisplayDepth = 16;
DisplayRect WindowRect{0, 0, 800, 600};
uint16_t* ScreenBase = nullptr;
int32_t ScreenPitch = 1600;
int32_t ScreenPitchPixels = 800;

void LockScreen() {
  int32_t pitch = 0;
  ScreenBase = host::LockFront(&pitch);
  if (ScreenBase) {
    ScreenPitch = pitch;
    // Two bytes a pixel: a pitch of 1600 bytes is 800 pixels.
    ScreenPitchPixels = pitch / 2;
  }
}

void ScreenChanged(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (ScreenBase) host::FrontChanged(x, y, width, height);
}

void CopyToScreen(const uint16_t* from, int32_t fromPitch, int32_t x, int32_t y, int32_t width,
                  int32_t height) {
  if (ScreenBase) host::CopyToFront(from, fromPitch, x, y, width, height);
}

void UnlockScreen() {
  if (!ScreenBase) return;
  host::UnlockFront();
  ScreenBase = nullptr;
}

void gcMessage(const char* text) { host::ShowMessageBox("gcMessage", text); }

void gcSetWindowSize(int32_t width, int32_t height, int32_t depth) {
  DisplayWidth = width;
  DisplayHeight = height;
  DisplayDepth = depth;
}

bool gcInitialised() { return host::DisplayDeviceOpen(); }

int32_t gcInit() {
  WindowRect = {0, 0, DisplayWidth, DisplayHeight};
  if (!host::OpenDisplayDevice()) {
    gcMessage("DirectDrawCreate Failed");
    return 0;
  }
  // A failure in any of these steps closes the device again before gcInit gives up.
  if (!gcSetCooperativeLevel() || !gcSetDisplayMode() || !gcSetCooperativeLevel()) {
    host::CloseDisplayDevice();
    return 0;
  }
  if (!gcCreateBuffers()) return 0;
  DisplayLost = 0;
  return 1;
}

int32_t gcSetCooperativeLevel() {
  // The system shares the desktop with other programs in both modes; only the device must exist.
  if (host::DisplayDeviceOpen()) return 1;
  gcMessage("SetCooperativeLevel Failed");
  return 0;
}

int32_t gcSetDisplayMode() {
  if (!fFullScreen) {
    gcSetWindowStyle();
    return 1;
  }
  if (host::SetWindowFullScreen(true)) return 1;
  gcMessage("SetDisplayMode Failed");
  return 0;
}

void gcSetWindowStyle() { host::MakeOrdinaryWindow(DisplayWidth, DisplayHeight); }

int32_t gcCreateBuffers() { return fFullScreen ? gcCreateFlipChain() : gcCreateWindowBuffers(); }

namespace {
void DetectFromSurfaces() {
  host::PixelMasks m = host::SurfaceMasks();
  gcDetectPixelFormat(m.red, m.green);
}
}  // namespace

int32_t gcCreateFlipChain() {
  if (!host::CreateSurfaces(DisplayWidth, DisplayHeight)) {
    gcMessage("System Memory Video Buffer Failed");
    return 0;
  }
  DetectFromSurfaces();
  return 1;
}

int32_t gcCreateWindowBuffers() {
  if (!host::CreateSurfaces(DisplayWidth, DisplayHeight)) return 0;
  DetectFromSurfaces();
  return 1;
}

void gcDetectPixelFormat(uint32_t redMask, uint32_t greenMask) {
  if (redMask == 0xF800 && greenMask == 0x07E0) {
    PixelFormat = 2;
    // Bits 0, 5 and 11 are clear, the lowest of each channel, so the halving shift moves no bit
    // into a neighbour: white 0xFFFF becomes 0xF7DE, then 0x7BEF, which is red 15, green 31, blue
    // 15.
    HalfMask = 0xF7DE;
    RedMask = 0xF800;
    GreenMask = 0x07E0;
    BlueMask = 0x001F;
  } else if (redMask == 0x7C00 && greenMask == 0x03E0) {
    PixelFormat = 1;
    HalfMask = 0x7BDE;
    RedMask = 0x7C00;
    GreenMask = 0x03E0;
    BlueMask = 0x001F;
  } else {
    PixelFormat = 0;
    HalfMask = 0xFFFFFFFF;
    RedMask = GreenMask = BlueMask = 0xFFFF;
  }
}

void gcPresent() { host::PresentBack(); }

// The surfaces live in the program's own memory and are never lost.
int32_t gcRestoreSurfaces() { return 1; }

void gcClearSurfaces() {
  // gcRelease comes here even when no surfaces were created, and then there is nothing to clear.
  if (!host::SurfacesExist()) return;
  host::FillBack(0);
  gcPresent();
  host::FillBack(0);
  gcPresent();
}

void gcRelease() {
  gcClearSurfaces();
  host::ReleaseSurfaces();
}

void gcShutdown() {
  gcRelease();
  host::CloseDisplayDevice();
}

void gcSwitchMode() {
  if (host::DisplayDeviceOpen()) gcShutdown();
  // The flag changes after the shutdown and before gcInit, which reads it to choose the mode and
  // the kind of surfaces.
  fFullScreen = !fFullScreen;
  gcInit();
}

void gcWindowMoved(int32_t x, int32_t y) {
  // Right and bottom lie one past the last pixel: a window at 100, 50 in the 800 x 600 mode gives
  // 100, 50, 900, 650.
  WindowRect = {x, y, x + DisplayWidth, y + DisplayHeight};
}
