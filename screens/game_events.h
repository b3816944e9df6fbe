// The game screens' handling of input events.
#pragma once

#include <cstdint>

// Acts on an event word (map clicks, radar, panel buttons) and returns the event word left for
// the caller.
int32_t HandleGameEvent(int32_t event);

// Nonzero while the map view shows its other colours.
extern int32_t AltMapColours;
// Works out the order a right click on the map would give (a negative CurrFunction).
void GetPointerAction();
