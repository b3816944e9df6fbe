/*
 * Keeps one map marker and a few house markers, each stamped with LoopCounter, so a house marker's
 * slot is taken again only once the counter has moved on.
 */
#include "city/markers.h"

#include "city/house_ownership.h"
#include "world/step_counters.h"

MapMarkerState MapMarker{};
HouseMarkerState HouseMarkers{};

void SetMapMarker(int32_t x, int32_t y, int32_t kind) {
  MapMarker = {x, y, kind, LoopCounter, 1, kind == 2 ? 56 : 0};
}

void SetHouseMarker(const HOUSE* house) {
  for (HouseMarkerSlot& slot : HouseMarkers.slots) {
    // With every slot stamped in this sub-step the house gets none, but the button state below is
    // still reset.
    if (slot.stamp == LoopCounter) continue;
    SetHouseCoords(house, &slot.x, &slot.y);
    slot.stamp = LoopCounter;
    break;
  }
  HouseMarkers.redraw = 1;
  HouseMarkers.counter = 4;
  HouseMarkers.blink = 0;
}

void ClearMarkers() {
  MapMarker = {};
  HouseMarkers = {};
}
