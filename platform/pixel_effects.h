// Pixel effects on the work buffer in the display's pixel layout (PixelFormat, HalfMask and the
// channel masks): darkening, brightening and greying single pixels and rectangles, and the
// clock-face progress shading. Rectangles are in screen coordinates; pixels outside the work
// buffer are left alone. No update rectangle is recorded.
#pragma once

#include <cstdint>

// 640 entries: a full turn in 512 steps of 32768 x sin, truncated, then the first quarter again
// so that a cosine is read 128 entries further on. Start-up makes it.
constexpr int32_t kSineEntries = 640;
constexpr int32_t kSineTurn = 512;
extern int16_t* SineTable;

// Each channel at a quarter.
void DarkenPixel(int32_t x, int32_t y);
// Each channel at one and a half, clamped to its full value.
void BrightenPixel(int32_t x, int32_t y);
// Every pixel at half brightness.
void DarkenRect(int32_t x, int32_t y, int32_t w, int32_t h);
// Every pixel grey at its lightness (layouts 565 and 555; any other is left unchanged).
void GreyRect(int32_t x, int32_t y, int32_t w, int32_t h);

// Angles of the shading sweep: 512 steps to the turn, clockwise from 12 o'clock.
constexpr int32_t kSweepTurn = 512;
// Shades the part of the rectangle that a clock hand turning about its centre to `angle` (0 to
// 511, clamped) has not passed yet: halved when `darken` is nonzero, else greyed. Reads SineTable.
void ShadeSweep(int32_t x, int32_t y, int32_t w, int32_t h, int32_t angle, int32_t darken);

// v cut towards zero to 2 significant digits or so: below 100 unchanged, then to multiples of 10,
// 100 and 1,000, and from 100,000 on to multiples of 5,000.
int32_t RoundTo2Digits(int32_t v);
