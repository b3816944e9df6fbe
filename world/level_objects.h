// The map's local objects and the starting characters (placeholders until the characters land:
// world/pending_maps.cpp).
#pragma once

#include "world/refs.h"

// The map's two local objects (the current-person marker and the map cursor).
void CreateOPPNs1();
// The starting characters of every team.
void CreateStartingChars();
