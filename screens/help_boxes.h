// The two small help boxes that point at a place on the screen. This layer lays their text out
// and places them; the frame presenter draws them over each frame while a slot holds laid-out text
// (platform/present.h). A box's rectangle, tail and style are kept in the presenter's view of it,
// HelpBoxes[slot]. Main thread only.
#pragma once

#include <cstdint>

constexpr int32_t kHelpSlots = 2;
constexpr int32_t kHelpTextSize = 256;
constexpr int32_t kHelpHoldTicks = 120;

// Box styles: below the point with the tail up, above it with the tail down, below with no tail.
enum HelpStyle : int32_t { kHelpBelow = 0, kHelpAbove = 1, kHelpBelowPlain = 2 };

struct HelpSlot {
  uint8_t text[kHelpTextSize];  // the laid-out text; empty: no box
  const char* source;           // the text it was laid out from
  int32_t holdUntil;  // InternalClock until which ShowHelp leaves the slot alone; 0 none
};
extern HelpSlot HelpSlots[kHelpSlots];

// Opens a help box pointing at (x, y) unless the slot is still held.
void ShowHelp(int32_t slot, const char* text, int32_t x, int32_t y, int32_t style);
// Lays a text out into a slot and places its box. Fatal: "Help text TOO long." over 255
// characters; "HELPBUFFSIZE too small to show '%s'" for a box over 40,960 pixels.
void LayoutHelp(int32_t slot, const char* text, int32_t x, int32_t y, int32_t style);
// The box a text would take in the slot in that style (wrapped into the slot's buffer); LayoutHelp
// refuses a box of more than kHelpAreaPixels.
void HelpBoxSize(int32_t slot, const char* text, int32_t style, int32_t* width, int32_t* height);
// Wraps a text into the slot's buffer, every line centred; returns the buffer.
const uint8_t* WrapHelpText(int32_t slot, const char* text, int32_t* widthOut, int32_t* heightOut);
