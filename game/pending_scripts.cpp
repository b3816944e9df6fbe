// Placeholder for the script interpreter: the network log.
#include "game/pending_scripts.h"

void LogOppnHouse(int32_t, const OPPN*, const HOUSE*, const char*) {}
