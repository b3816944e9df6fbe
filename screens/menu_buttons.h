// What the menus' lists and their button routine share: the menu buttons' flags and ids, and the
// row of each button's caption and action.
#pragma once

#include <cstdint>

#include "screens/buttons.h"

// Menu button flags: not drawn by the menu runner; no bevel box under the caption.
constexpr int32_t kMenuNotDrawn = 0x08;
constexpr int32_t kMenuNoBox = 0x40;

constexpr int32_t kIdleTimerButton = 752;
constexpr int32_t kMusicVolumeMax = 127;

// The print state a caption is drawn with: the button, the centre of centred captions.
struct MenuCaption {
  Button* button;
  int32_t centre;
};

// One row per menu button: its caption (none draws nothing) and its press (none does nothing and
// does not count). A press returns nonzero when it counts.
struct MenuButtonRow {
  int32_t id;
  void (*caption)(const MenuCaption& c);
  int32_t (*press)(Button* button, int32_t event);
};
extern const MenuButtonRow MenuButtonRows[];
extern const int32_t MenuButtonRowCount;

// The idle timer of the main menu, run whenever the menu draws its buttons.
void MenuIdleTimer();
