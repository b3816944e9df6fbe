// Placeholders for the screens' globals and routines that the game step uses, until the screens
// land.
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_flow.h"
#include "screens/menus.h"
#include "screens/scrolling.h"




void RefreshControlPanel() {}

void ScrollMap(int32_t) {}
