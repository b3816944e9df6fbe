// Screen transitions: the picture in the work buffer replaces what the screen shows inside a
// rectangle, gradually, in one of the patterns "A" to "V" (any other letter rolls the picture
// open from the centre line). A transition draws straight into the locked screen, shows each step
// and sleeps a few milliseconds between steps; it runs to its end before it returns, with the
// pointer hidden, and records no update rectangle. Main thread only.
#pragma once

#include <cstdint>

// Runs the effect `letter` over (x, y, w, h), or over the whole screen when w + h is 0; `speed` 0
// takes the effect's default. "T" and "V" push the old picture, which the caller has placed in
// the map buffer's memory as an 800 x 600 picture, off the screen.
void ScreenTransition(char letter, int32_t x, int32_t y, int32_t w, int32_t h, int32_t speed);
// Rows ("L", variant 0) or columns ("M", variant 1) copied from the centre outwards over the
// inclusive corners, from an 800-pixel-wide `source`, sleeping `pauseMs` after each step.
void WipeFromCentre(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t variant,
                    const uint16_t* source, int32_t pauseMs);

// Copies the inclusive rectangle from an 800-pixel-wide picture to the screen, locking the screen
// for the copy when it is not locked.
void CopyRectRows(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint16_t* source);
// Pixel (x, y) of the locked screen.
uint16_t* ScreenAddress(int32_t x, int32_t y);
// Copies `count` pixels.
void CopyPixels(uint16_t* destination, const uint16_t* source, int32_t count);
// (r x n) >> 15 for a platform random number r of 0 to 32767: the transitions' cosmetic chance.
int32_t RandomBelow(int32_t n);
