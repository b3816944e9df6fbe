// Scrolling the map view.
#pragma once

#include <cstdint>

#include "world/map_view.h"  // Xorigin, Yorigin


// The game screen's scrolling step, given the id of the button under the pointer.
void ScrollMap(int32_t overId);
// One step in a screen direction (the edge strips' ids 513 to 520), made ScrollSpeed times.
void ScrollStep(int32_t direction);

struct HOUSE;

// A house the view is to be centred on when the next mode starts, or none.
extern HOUSE* PendingViewCentre;
// What is left of a scroll towards a new view origin, in map blocks.
extern int32_t ScrollDeltaX;
extern int32_t ScrollDeltaY;
// Centres the view on a house for the current mode and zeroes the scroll deltas.
void CentreViewOn(HOUSE* house);
// The move CentreViewOn would make, left in the scroll deltas for ScrollMap (none for no house).
void CentreViewOnObject(HOUSE* house);

// Centres the map point (x, y) in the visible map width of `mode` (-1 the current one).
void SetViewOrigin(int32_t x, int32_t y, int32_t mode);
