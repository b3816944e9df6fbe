// Placeholders for the map loader: no sprite bank is loaded.
#include "platform/pending_maps.h"

void LoadMapSprites() {}
void FreeMapSprites() {}
