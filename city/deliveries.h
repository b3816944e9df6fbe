// Placing and cancelling the teams' delivery orders.
#pragma once

#include <cstdint>

#include "world/delivery_rings.h"

// Records an order of `product` for tile (x, y) in the team's ring: marks the tiles it needs
// clear, counts it, adds a tube site for a TubeSite and sets a delivery marker for an object left
// on the map. 1 when recorded; 0 when the ring has no free entry or the tube list is full, with
// nothing changed.
int32_t QueueTeamDelivery(int32_t product, int32_t x, int32_t y, int32_t team);
// Cancels the team's pending orders whose tile lies in the rectangle (inclusive): their product
// becomes -1 and the team's deliveriesPending drops by one each.
void CancelDeliveriesInRect(int32_t team, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
