// Screenshots: 24-bit bitmap files "PIC00000.BMP", "PIC00001.BMP", ... in the save-game folder,
// numbered from 0 at every start of the program.
#pragma once

#include <cstdint>

extern int32_t ScreenshotCounter;

// The whole screen as it is shown (the pointer included when it is drawn there).
void Screenshot();
// The game view alone, from the work buffer.
void ScreenshotView();
