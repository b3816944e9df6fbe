/*
 * Closing an order marks its entry and lowers the team's counts; the head moves in a separate
 * walk, so orders can be closed out of sequence.
 */
#include "world/delivery_rings.h"

#include "world/team_data.h"

DeliveryOrder* DeliveryBuffers[kDeliveryRings] = {};

DeliveryOrder* DeliveryRing(int32_t team) {
  return team >= 0 && team < kDeliveryRings ? DeliveryBuffers[team] : nullptr;
}

int32_t CloseDeliveryOrder(int32_t team, int32_t index) {
  DeliveryOrder* ring = DeliveryRing(team);
  if (!ring || index < 0 || index >= kDeliveryEntries) return -1;
  DeliveryOrder& order = ring[index];
  // Kept before the entry is overwritten with -1, since the count and the return value still need
  // it.
  const int32_t product = order.product;
  if (product < 0) return -1;
  order.product = -1;
  TeamRecord& t = TeamData[team];
  --t.deliveriesPending;
  if (product < static_cast<int32_t>(sizeof(t.productsOnOrder)) && t.productsOnOrder[product] > 0)
    --t.productsOnOrder[product];
  return product;
}

void SkipDeliveredOrders(int32_t team) {
  const DeliveryOrder* ring = DeliveryRing(team);
  if (!ring) return;
  TeamRecord& t = TeamData[team];
  // The bound on n ends the walk after one lap even if the tail is never met; head 63 steps to 0.
  for (int32_t n = 0; n < kDeliveryEntries && t.deliveryHead != t.deliveryTail; ++n) {
    if (t.deliveryHead < 0 || t.deliveryHead >= kDeliveryEntries) return;
    if (ring[t.deliveryHead].product >= 0) return;
    t.deliveryHead = (t.deliveryHead + 1) % kDeliveryEntries;
  }
}
