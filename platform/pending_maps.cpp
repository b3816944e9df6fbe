// Placeholders for the map loader: no sprite bank is loaded and no lookup table is written.
#include "platform/pending_maps.h"

void LoadMapSprites() {}
void FreeMapSprites() {}
uint16_t* PaletteToLookup(const uint8_t*, int32_t) { return nullptr; }
void DarkenPalette(int32_t, int32_t) {}
