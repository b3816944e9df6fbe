// Boxes and pixel effects drawn into the work buffer in palette colours of table 0.
#pragma once

#include <cstdint>

// The frame of a pop-up window over (x, y, w, h), recorded for the screen: filled with the fill
// colour and framed from the pop-up frame bank, or, with a tile sprite, the inside `margin`
// pixels in from the edges tiled with it.
void DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t fillColour,
                  int32_t tileSprite);
// Halves every pixel of the rectangle.
void DarkenRect(int32_t x, int32_t y, int32_t w, int32_t h);
