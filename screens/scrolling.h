// Scrolling the map view.
#pragma once

#include <cstdint>

#include "world/map_view.h"  // Xorigin, Yorigin


// The game screen's scrolling step, given the id of the button under the pointer.
void ScrollMap(int32_t overId);

struct HOUSE;

// A house the view is to be centred on when the next mode starts, or none.
extern HOUSE* PendingViewCentre;
// What is left of a scroll towards a new view origin, in map units.
extern int32_t ScrollDeltaX;
extern int32_t ScrollDeltaY;
// Centres the view on a house for the current mode and zeroes the scroll deltas.
void CentreViewOn(HOUSE* house);

// Centres the map point (x, y) in the visible map width of `mode` (-1 the current one).
void SetViewOrigin(int32_t x, int32_t y, int32_t mode);
