/*
 * Gives the shared globals their one definition and starting values.
 */
#include "platform/game_globals.h"

int32_t MyTeam = 1;
// Zero starts with free spending off.
uint32_t CheatFlags = 0;
