// Placeholders for the behaviour routines that the game step calls, until they land.
#include "behaviour/start_triggers.h"
#include "behaviour/territory.h"

void UpdateTerritory() {}
void RunStartTriggers() {}
