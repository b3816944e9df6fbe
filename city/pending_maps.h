// Placeholder declarations for the map loader, until the level set-up and the estates are built.
#pragma once

#include <cstdint>

// Builds the level's houses: the preloaded ones, every team's headquarters, the Police HQ.
void CreateHouseList();
// Clears the flag byte of every interior tile of a block.
void DisableEstate(int32_t block);
// Centres the map view on a block.
void CentreViewOnEstate(int32_t block);
