// Placeholder definitions until the game step's own globals exist.
#include "game/game_globals.h"

int32_t MyTeam = 0;
int32_t CheatFlags = 0;
