// Inside the pop-up messages: the look and behaviour of each pop-up style and the pop-up button
// lists (platform/tables/popup_tables.cpp).
#pragma once

#include <cstdint>

#include "screens/buttons.h"
#include "platform/frame_map.h"
#include "screens/popups.h"

constexpr int32_t kPopupStyleCount = 15;
constexpr int32_t kCentred = -1;
constexpr int32_t kTeamFrameColour = -1;
constexpr int32_t kPopupTimeoutTicks = 1500;

struct PopupStyle {
  int32_t font;           // Fonts entry
  int32_t textColour;
  int32_t shadow;         // drop shadow (never for text colour 0)
  int32_t width;
  int32_t height;         // 0: from the text
  int32_t minHeight;
  int32_t x;              // kCentred: centred in 800
  int32_t y;              // before the 32-pixel offset; kCentred: centred in 416
  int32_t outerMargin;
  int32_t innerMargin;
  int32_t textOffset;     // the text starts this much lower
  int32_t bottomMargin;   // under the row of buttons
  const char* bank;       // its own bank, lent to kSlotPopup, or none
  int32_t face;           // the buttons' face
  int32_t boxSprite;      // the tile filling the window, 0 none (the frame is drawn around it)
  int32_t frameColour;    // colour of table 0, or kTeamFrameColour
  int32_t dim;            // the game view is dimmed behind it
  char transition;        // the effect letter that reveals it
  int32_t columnX;        // buttons in a column this far right of the window, 0 in a row
  int32_t rightClickCloses;
  int32_t timeoutTicks;   // 0 never
  int32_t buttonList;     // PopupList
  int32_t stamp;          // sprite stamped 18 pixels up and left of the picture, 0 none
  int32_t clip;           // the picture field names a clip that plays in the window
};

inline constexpr PopupStyle kDefaultPopupStyle = {
    .font = 1, .textColour = 0x30, .shadow = 1, .width = 344, .height = 0, .minHeight = 0,
    .x = kCentred, .y = 208, .outerMargin = 16, .innerMargin = 3, .textOffset = 0,
    .bottomMargin = 6, .bank = nullptr, .face = kRoundButtonFace, .boxSprite = 0,
    .frameColour = kTeamFrameColour, .dim = 1, .transition = 'S', .columnX = 0,
    .rightClickCloses = 1, .timeoutTicks = kPopupTimeoutTicks, .buttonList = 0, .stamp = 0,
    .clip = 0,
};

// Indexed by the style (kind AND 0xFF); a style beyond the table takes the defaults.
extern const PopupStyle kPopupStyles[kPopupStyleCount];
const PopupStyle& PopupStyleOf(int32_t kind);

// The built-in pop-up button lists by their PopupList number (kPopupListDefault to
// kPopupListCityHall); each is two round buttons, the panel-area button and the end.
constexpr int32_t kPopupListButtons = 4;
extern Button PopupLists[kPopupListCityHall + 1][kPopupListButtons];

// The clips style-3 pop-ups can name, by number (0 none).
extern const char* const kPopupClipNames[];
extern const int32_t kPopupClipCount;

// Where a drawn pop-up stands: its window, the box around it, the bank it lent to the pop-up slot
// (nullptr none) and the print state that drawing it changed.
struct PopupWindow {
  int32_t wx = 0, wy = 0, width = 0, height = 0;
  int32_t bx = 0, by = 0, bw = 0, bh = 0;
  void* bank = nullptr;
  int32_t depth = 0, noDepthTest = 0, writePriority = 0;
};
// Draws message `r` in style `s` into the work buffer as the pop-up shows it before it is
// revealed: the game view dimmed (when the style says so), the box, the picture, the text and the
// buttons. The caller frees the lent bank and puts the print state back.
PopupWindow DrawPopupWindow(MessageRecord& r, const PopupStyle& s);
