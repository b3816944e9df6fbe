/*
 * Blanks a team's queued orders inside a rectangle by walking its ring from head to tail. Head and
 * tail stay put, so a blanked entry keeps its place, and QueueTeamDelivery can refill it once the
 * ring is full.
 */
#include "city/deliveries.h"
#include "world/team_data.h"

void CancelDeliveriesInRect(int32_t team, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (team < 0 || team >= kDeliveryRings || !DeliveryBuffers[team]) return;
  TeamRecord& t = TeamData[team];
  for (int32_t i = t.deliveryHead, n = 0; i != t.deliveryTail && n < kDeliveryEntries;
       i = (i + 1) % kDeliveryEntries, ++n) {
    if (i < 0 || i >= kDeliveryEntries) break;
    DeliveryOrder& order = DeliveryBuffers[team][i];
    if (order.product < 0) continue;
    if (order.x >= x0 && order.x <= x1 && order.y >= y0 && order.y <= y1) {
      order.product = -1;
      --t.deliveriesPending;
    }
  }
}
