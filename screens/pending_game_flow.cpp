// Placeholders for what the in-game frame loop and the game's start and end call of the control
// panel, the keyboard and the game events, until the screens that own them land.
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/hotkeys.h"

void SetControlPanel(int32_t, int32_t, int32_t) {}
void SetupGamePanel() {}
void ResetHoverHelp() {}
int32_t KeyArrows(int32_t key) { return key; }
int32_t TranslateShortcut(int32_t key) { return key; }
int32_t RadarDrag = 0;
