// Orders that this machine writes for the player's selection.
#pragma once

#include <cstdint>

struct HOUSE;

// Writes the Move command towards the house (its door when `goInside`, else its door tile) for
// every selected living person of MyTeam that takes orders.
void SendMoveSelected(const HOUSE* house, int32_t goInside);
