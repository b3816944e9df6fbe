// What the frame display's parts share.
#pragma once

#include <cstdint>

struct Button;

// A one-pixel frame of palette colour `colour` written straight into the work buffer, queued.
void FrameAround(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour);
// The same around a button's hover frame.
void FrameAroundButton(const Button* b, int32_t colour);
// The beginner hint of the frame in help box 0.
void UpdateHint();
