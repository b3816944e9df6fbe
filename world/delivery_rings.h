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

// The team's ring, or null for a team without one.
DeliveryOrder* DeliveryRing(int32_t team);
// Marks order `index` of the team's ring delivered: its product becomes -1 and the team's
// pending counts (all and of that product) drop by one. The product it held; -1, with nothing
// changed, when the order is done already or the team or index is out of range.
int32_t CloseDeliveryOrder(int32_t team, int32_t index);
// Moves the team's ring head on over delivered orders until it meets the tail.
void SkipDeliveredOrders(int32_t team);
