// Placeholders for the map loader: no local object or starting character is made.
#include "world/level_objects.h"

void CreateOPPNs1() {}
void CreateStartingChars() {}
