// Placeholder declarations for the map loader, until the characters are built.
#pragma once

#include "world/refs.h"

// The map's two local objects (the current-person marker and the map cursor).
void CreateOPPNs1();
// The starting characters of every team.
void CreateStartingChars();
