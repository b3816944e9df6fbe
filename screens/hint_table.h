// The beginner hints: per mode, conditions tried in order, each with its text and place.
#pragma once

#include <cstdint>

// A row's x or y that keeps the default place, and a y at the top of the map view.
constexpr int32_t kHintKeep = -1;
constexpr int32_t kHintViewTop = -2;

struct HintRow {
  int32_t mode;
  bool (*when)();  // may record what the player has done in Flags
  int32_t text;
  int32_t x, y;
  int32_t blink;  // a button to blink, 0 none
};
extern const HintRow HintTable[];
extern const int32_t HintRowCount;

// The hint of this frame: text 0 none.
struct HintChoice {
  int32_t text;
  int32_t x, y;
};
HintChoice ChooseHint();
