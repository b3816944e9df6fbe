// Estates and their tube sites.
#pragma once

#include <cstdint>

#include "world/tube_sites.h"  // NumTubeSites

// The team pays for house block `block` and takes it.
void ClaimEstate(int32_t team, int32_t block);
// Gives house block `block` to `team`.
void SetEstateOwner(int32_t block, int32_t team);

// The level set-up (placeholders until it lands, city/pending_maps.cpp).
// Builds the level's houses: the preloaded ones, every team's headquarters, the Police HQ.
void CreateHouseList();
// Clears the flag byte of every interior tile of a block.
void DisableEstate(int32_t block);
// Centres the map view on a block.
void CentreViewOnEstate(int32_t block);
