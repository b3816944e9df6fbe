// Placeholder declarations for the map loader, until the sprite banks and the palette tables are
// built: the map's own sprite banks and the lookup tables made from a palette.
#pragma once

#include <cstdint>

// Loads and frees the current map's four object banks (slots 56, 57, 60 and 61).
void LoadMapSprites();
void FreeMapSprites();
// Turns 256 RGB triples into lookup table `table`; `DarkenPalette` halves table `source` into
// table `dest`.
uint16_t* PaletteToLookup(const uint8_t* rgb, int32_t table);
void DarkenPalette(int32_t source, int32_t dest);
