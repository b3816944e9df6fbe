// The display layer: the one display mode of the game (800 x 600, 16 bits a pixel) on the main
// window, in desktop full screen or in a window, and the pixel layout every routine that builds or
// mixes pixels works with. All drawing goes to the work buffer; the frame presenter locks the
// screen and copies changed rectangles into it. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>

// 2 = 5-6-5 (red bits 11-15, green 5-10, blue 0-4), 1 = 5-5-5 (red 10-14, green 5-9, blue 0-4,
// bit 15 unused), 0 = any other layout.
extern uint8_t PixelFormat;
// The pixel with the lowest bit of each channel clear: (p & HalfMask) >> 1 halves every channel.
extern uint32_t HalfMask;
extern uint32_t RedMask, GreenMask, BlueMask;

// Nonzero: desktop full screen; zero: a window. Alt+Return switches.
extern int32_t fFullScreen;
// 1 while the surfaces are released because the game is in the background (read by the timer).
extern std::atomic<int32_t> DisplayLost;

// The mode, stored by gcSetWindowSize before the first gcInit.
extern int32_t DisplayWidth, DisplayHeight, DisplayDepth;

// Where the window's client area lies on the desktop.
struct DisplayRect {
  int32_t left, top, right, bottom;
};
extern DisplayRect WindowRect;

// The locked screen: its memory (nullptr while unlocked) and its pitch in bytes and in pixels.
extern uint16_t* ScreenBase;
extern int32_t ScreenPitch;
extern int32_t ScreenPitchPixels;

// Locks the screen for direct drawing and publishes ScreenBase and the pitch; without a screen
// ScreenBase stays nullptr, which the drawing code takes as nothing to draw on.
void LockScreen();
// Whoever writes into the locked screen says where; the unlock shows only those rectangles.
void ScreenChanged(int32_t x, int32_t y, int32_t width, int32_t height);
// Copies a rectangle into the locked screen from `from`, its top left pixel, with rows `fromPitch`
// pixels apart; the unlock shows only the pixels that differ from what the screen held.
void CopyToScreen(const uint16_t* from, int32_t fromPitch, int32_t x, int32_t y, int32_t width,
                  int32_t height);
// Unlocks the screen, which shows what changed, and clears ScreenBase.
void UnlockScreen();

// Shows a failure of the layer in a box captioned "gcMessage".
void gcMessage(const char* text);
void gcSetWindowSize(int32_t width, int32_t height, int32_t depth);
// Creates the display on the main window: 1, or 0 after a failure (shown through gcMessage).
int32_t gcInit();
int32_t gcSetCooperativeLevel();
int32_t gcSetDisplayMode();
// Turns the main window into an ordinary desktop window of the mode's client size.
void gcSetWindowStyle();
int32_t gcCreateBuffers();
int32_t gcCreateFlipChain();
int32_t gcCreateWindowBuffers();
// Works out PixelFormat and the masks from the surface's red and green masks.
void gcDetectPixelFormat(uint32_t redMask, uint32_t greenMask);
// Puts the back surface on the screen.
void gcPresent();
int32_t gcRestoreSurfaces();
// Clears both surfaces to black.
void gcClearSurfaces();
// Releases the surfaces (the display device stays).
void gcRelease();
// Releases the surfaces and the display device.
void gcShutdown();
// Switches between full screen and window; after a failure the game runs on without surfaces.
void gcSwitchMode();
void gcWindowMoved(int32_t x, int32_t y);
// True while the display device exists.
bool gcInitialised();
