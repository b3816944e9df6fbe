// Building the house-block and police lists when a map is loaded (the records: world/house_blocks.h).
#pragma once

#include <cstdint>

#include "world/house_blocks.h"

// Finds the house blocks of the map layers, builds both lists and recodes the flag layer. More
// than 64 blocks is fatal ("Too Many HouseBlocks in MAP").
void CreateHouseBlocks();
// Frees both lists.
void FreeHouseBlocks();
