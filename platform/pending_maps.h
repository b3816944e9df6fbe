// Placeholder declarations for the map loader, until the sprite banks are built: the map's
// own sprite banks.
#pragma once

#include <cstdint>

// Loads and frees the current map's four object banks (slots 56, 57, 60 and 61).
void LoadMapSprites();
void FreeMapSprites();
#include "platform/palettes.h"
