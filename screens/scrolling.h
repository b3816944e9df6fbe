// Scrolling the map view.
#pragma once

#include <cstdint>

// The view origin.
extern int32_t Xorigin;
extern int32_t Yorigin;

// The game screen's scrolling step, given the id of the button under the pointer.
void ScrollMap(int32_t overId);
