// The map marker and the house markers that point the player at a tile or a house.
#pragma once

#include <cstdint>

struct HOUSE;

// The panel's marker buttons flash from these: `redraw` is the button's "on", `blink` its place in
// the flash colours.
struct MapMarkerState {
  int32_t x, y, kind;
  int32_t stamp;   // LoopCounter when set
  int32_t redraw;  // nonzero: to be drawn again
  int32_t blink;   // 56 for kind 2, else 0
};
extern MapMarkerState MapMarker;

constexpr int32_t kHouseMarkers = 4;
struct HouseMarkerSlot {
  int32_t x, y;
  int32_t stamp;  // LoopCounter of the last refresh
};
struct HouseMarkerState {
  HouseMarkerSlot slots[kHouseMarkers];
  int32_t redraw;
  int32_t counter;  // the icon kind the button shows (4)
  int32_t blink;    // place in the flash colours
};
extern HouseMarkerState HouseMarkers;

// Sets the map marker at tile (x, y) with `kind`.
void SetMapMarker(int32_t x, int32_t y, int32_t kind);
// Marks the house's middle tile in the first slot not yet set in this sub-step.
void SetHouseMarker(const HOUSE* house);
// Clears both markers (a game or level starts).
void ClearMarkers();
