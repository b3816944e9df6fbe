// Screenshots: 24-bit bitmap files "PIC00000.BMP", "PIC00001.BMP", ... in the save-game folder,
// numbered from 0 at every start of the program.
#pragma once

#include <cstdint>
#include <cstdio>

extern int32_t ScreenshotCounter;

// The whole screen as it is shown (the pointer included when it is drawn there).
void Screenshot();
// The game view alone, from the work buffer.
void ScreenshotView();

// Writes `height` rows of `width` pixels of the display's layout, `pitch` pixels apart, as a
// 24-bit bitmap file into `f`; false when a write fails.
bool WriteBitmap(std::FILE* f, const uint16_t* pixels, int32_t pitch, int32_t width, int32_t height);
