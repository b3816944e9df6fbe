// Placeholder for what the end of a game clears of the radar, until the radar lands: it is never
// dragged.
#include "screens/game_events.h"

int32_t RadarDrag = 0;
