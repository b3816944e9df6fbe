// The game screens' handling of input events.
#pragma once

#include <cstdint>

#include "world/cursor.h"  // PointerTarget

// Acts on an event word (map clicks, radar, panel buttons) and returns the event word left for
// the caller.
int32_t HandleGameEvent(int32_t event);
// The map view's key shortcuts: "d" and "s" become clicks on the panel buttons 555 and 551;
// returns the key or event word for CheckMouse.
int32_t TranslateShortcut(int32_t key);
// Nonzero while the radar's view box is being dragged.
extern int32_t RadarDrag;

// Nonzero while the map view shows its other colours.
extern int32_t AltMapColours;
// Works out the order a right click on the map would give (a negative CurrFunction).
void GetPointerAction();
// The map loop's letter shortcuts: 'd' the wreck order, 's' wait; 0 for those, else the key.
int32_t TranslateShortcut(int32_t key);
// Which of the three missions the missions screen shows.
extern int32_t ViewedMission;
// The object GetPointerAction finds to fetch (CurrFunction -9) is PointerTarget (world/cursor.h).
