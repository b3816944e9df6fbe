// The estate agent's screen: its state that other screens read, and the steps of its handler.
#pragma once

#include <array>
#include <cstdint>

// Nonzero while the estate agent shows its wide layout.
extern int32_t EstateAgentWide;

// The panel's width in the layout shown: 160 narrow, 288 wide.
int32_t EstateAgentPanelWidth();

// The list's boxes: the house type in each (-1 empty) and the first and last filled box.
struct EstateListRows {
  std::array<int32_t, 6> types;
  int32_t first, last;
};
// Five boxes, or six of the abodes' set.
int32_t EstateBoxCount();
int32_t EstateBoxHeight();
// The chosen type in box BoxPosn, the types the list shows before and after it around it.
EstateListRows EstateList();
// The box under a y within the list.
int32_t EstateListRow(int32_t y);
// The choice each pass starts with: a type that is not offered restarts the plot, a set with no
// offer falls back to set 1 and type 0, and the type becomes one the list shows.
void CheckEstateChoice();
// Saved choices out of range start again from the new game's (type 9, set 2, box 2, facing 1).
void ResetEstateChoiceIfDamaged();
// How many more of the type MyTeam may put up: 1 when none may but it owns none.
int32_t EstateAvailable(int32_t type);
// The screen's entry: the placement record cleared, the layout, the panel.
void EnterEstateAgent();
// One event; true when the pass is to be drawn again.
bool EstateAgentEvent(int32_t event);
// A left press on the map: the next step of the plot, the purchase, or the block's edge as the
// plot's anchor.
void EstatePlace(int32_t event);
// Draws a house type in a list box 80 pixels wide: its icon while it is offered, else the
// "not available" sprite, centred in the box.
void DrawHouseTypeIcon(int32_t type, int32_t x, int32_t y, int32_t boxHeight);
