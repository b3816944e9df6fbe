// The teams' delivery rings: per team 64 orders of {product, tile x, tile y}, read from the
// team's deliveryHead up to its deliveryTail and wrapping after 64; an order whose product is
// below 0 has been delivered, or the entry is free.
#pragma once

#include <cstddef>
#include <cstdint>

struct DeliveryOrder {
  int32_t product;
  int32_t x;
  int32_t y;
};
static_assert(sizeof(DeliveryOrder) == 12);

constexpr int32_t kDeliveryRings = 5;
constexpr int32_t kDeliveryEntries = 64;
constexpr size_t kDeliveryBufferSize = 768;
static_assert(kDeliveryBufferSize == kDeliveryEntries * sizeof(DeliveryOrder));

// One ring per team (0 the Council, 1 to 4 the players), allocated at start-up.
extern DeliveryOrder* DeliveryBuffers[kDeliveryRings];

// Records an order of `product` for tile (x, y) in the team's ring: marks the tiles it needs
// clear, counts it, adds a tube site for a TubeSite and sets a delivery marker for an object left
// on the map. 1 when recorded; 0 when the ring has no free entry or the tube list is full, with
// nothing changed.
int32_t QueueTeamDelivery(int32_t product, int32_t x, int32_t y, int32_t team);
// Cancels the team's pending orders whose tile lies in the rectangle (inclusive): their product
// becomes -1 and the team's deliveriesPending drops by one each.
void CancelDeliveriesInRect(int32_t team, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
