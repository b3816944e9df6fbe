/*
 * Walks one team's ring from deliveryHead to just before deliveryTail and marks matching orders -1
 * in place, so head, tail and the other entries keep their positions. A missing ring or team gives
 * 0.
 */
#include "game/deliveries.h"
#include "world/team_data.h"

int32_t CancelDeliveriesInRect(int32_t team, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (team < 0 || team >= kDeliveryRings || !DeliveryBuffers[team] || !TeamData) return 0;
  auto* ring = reinterpret_cast<int32_t*>(DeliveryBuffers[team]);
  const TeamRecord& t = TeamData[team];
  int32_t cancelled = 0;
  // The index wraps from 63 to 0; n ends the walk after one full round even if the tail is never
  // met.
  for (int32_t i = t.deliveryHead, n = 0; i != t.deliveryTail && n < kDeliveryEntries;
       i = (i + 1) % kDeliveryEntries, ++n) {
    if (i < 0 || i >= kDeliveryEntries) break;
    int32_t* entry = ring + 3 * i;
    if (entry[0] < 0) continue;
    if (entry[1] >= x0 && entry[1] <= x1 && entry[2] >= y0 && entry[2] <= y1) {
      entry[0] = -1;
      ++cancelled;
    }
  }
  return cancelled;
}
