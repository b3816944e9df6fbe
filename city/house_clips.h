// The clip the house screens play for a house.
#pragma once

#include <string>

struct HOUSE;

// The file stem of the house's clip: its type's, replaced in turn by an open complaint's, a fight
// inside, an empty or infested house, flies, workmen, a party and a flood.
std::string HouseAnimName(const HOUSE* house);
