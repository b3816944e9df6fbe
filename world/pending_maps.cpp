// Placeholders for the map loader: no local object or starting character is made, and the
// object-drop script is the image's leading END.
#include "world/level_objects.h"

void CreateOPPNs1() {}
void CreateStartingChars() {}
const SeqRef seqObjectDrop = SeqRef::At(0);
