// The map's local objects, the starting characters and the object-drop script (placeholders until
// the characters and the script image land: world/pending_maps.cpp).
#pragma once

#include "world/refs.h"

// The map's two local objects (the current-person marker and the map cursor).
void CreateOPPNs1();
// The starting characters of every team.
void CreateStartingChars();
// The built-in script of a map object dropping into place.
extern const SeqRef seqObjectDrop;
