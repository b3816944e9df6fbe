// Placeholders for what the in-game frame loop and the end of a game call of the game events,
// until they land: the keys pass on as they are and the radar is never dragged.
#include "screens/game_events.h"

int32_t TranslateShortcut(int32_t key) { return key; }
int32_t RadarDrag = 0;
