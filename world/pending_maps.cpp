// Placeholders for the map loader: no local object or starting character is made.
#include "world/pending_maps.h"

void CreateOPPNs1() {}
void CreateStartingChars() {}
