// Placeholders for the screens' globals and routines that the game step uses, until the screens
// land.
#include "screens/game_flow.h"
#include "screens/menus.h"
#include "screens/scrolling.h"

std::atomic<int32_t> fGameActive{0};
int32_t EndReason = 0;
int32_t fRedrawMap = 0;

std::atomic<int32_t> MenuPause{0};

int32_t Xorigin = 0;
int32_t Yorigin = 0;
void ScrollMap(int32_t) {}
