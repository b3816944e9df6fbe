// Boxes in palette colours on the work buffer: outlines one and two pixels thick, the framed box
// of the menus, the decorated frame of the pop-up windows, and bevels. Colours are entries of
// lookup table 0; rectangles are in screen coordinates (x, y, w, h). Only DrawFramedBox and
// DrawPanelBox record an update rectangle. Pixels outside the work buffer are left alone.
// Also the rounding of money amounts that the screens show.
#pragma once

#include <cstdint>

#include "platform/pixel_effects.h"  // RoundTo2Digits

// Writes `count` copies of `pixel` from `address`; nothing for a count of 0 or less.
void FillRow16(uint16_t* address, uint16_t pixel, int32_t count);

// Rows y, y + 1, y + h - 2, y + h - 1 across, columns x, x + 1, x + w - 2, x + w - 1 down.
void DrawBoxOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour);
// Rows y and y + h - 1 across, columns x and x + w - 1 down.
void DrawBoxThin(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour);
// A thin frame in colour 16, an outline in colour 22 inside it and the inside filled with
// `colour`; records the update rectangle.
void DrawFramedBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour);

// The pop-up frame bank's pieces: corners, then the edges, then the divider above the buttons.
enum PopupFramePiece : int32_t {
  kFrameTopLeft,
  kFrameTopRight,
  kFrameBottomLeft,
  kFrameBottomRight,
  kFrameTop,
  kFrameBottom,
  kFrameLeft,
  kFrameRight,
  kFrameDivider,
};
constexpr int32_t kPanelDividerRise = 54;  // the divider's top above the box's bottom edge
// The frame of a pop-up window; records the update rectangle. With `tileSprite` 0: filled with
// `fillColour` and framed with the pop-up frame bank's pieces. Otherwise the box inset by `margin`
// is tiled with that sprite from a grid through the box's centre; the clip window is the whole
// screen afterwards.
void DrawPanelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t margin, int32_t fillColour,
                  int32_t tileSprite);

// No restore and no fill: the bevel alone.
constexpr int32_t kBevelOnly = -1000;
// Two rings, brightened on the left and bottom and darkened on the top and right. Unless `colour`
// is kBevelOnly the box is first restored from the map buffer; with `colour` 0 or more the inside
// gets a thin frame in colour 0 and is filled with `colour`.
void DrawBevelBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour);
// The two rings without the restore, then a thin frame in colour 0 and the inside darkened.
void DrawShadedBevelBox(int32_t x, int32_t y, int32_t w, int32_t h);

