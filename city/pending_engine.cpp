// Placeholder for the computer opponents that the game step calls, until they land: it does
// nothing.
#include "city/computer_opponents.h"

void RunAI() {}
