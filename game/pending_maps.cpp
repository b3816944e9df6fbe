// Placeholders for the map loader until saved games can be loaded: none is ever pending, and no
// slot reads.
#include "game/saved_games.h"

int32_t LoadSlot(int32_t, int32_t) { return 0; }
