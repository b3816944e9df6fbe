// The frame display's constant tables.
#pragma once

#include <cstdint>

// Palette colours of the marker buttons' flashing: two runs, each ended by 0 (the second from 56).
constexpr int32_t kFlashColourCount = 136;
constexpr int32_t kFlashSecondRun = 56;
extern const int32_t FlashColours[kFlashColourCount];
// The marker icons of marker kinds 0 to 3; row 4 is none.
extern const int32_t MarkerIcons[5];
// The pointer overlay while the game is paused, a frame every 8 ticks.
constexpr int32_t kPauseOverlayFrames = 16;
extern const int32_t PauseOverlayFrames[kPauseOverlayFrames];

// The help of a button: its text, or, with `special`, text worked out when shown.
struct ButtonHelp {
  int32_t id;  // 0 ends the table
  int32_t text;
  int32_t special;
};
constexpr int32_t kButtonHelpRows = 128;
extern const ButtonHelp ButtonHelpTable[kButtonHelpRows + 1];
// The row of a button id, or none.
const ButtonHelp* FindButtonHelp(int32_t id);
