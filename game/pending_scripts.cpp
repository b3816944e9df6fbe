// Placeholder for the script interpreter: the network log.
#include "game/network.h"

void NetLogOppnHouse(int32_t, const OPPN*, const HOUSE*, const char*) {}
