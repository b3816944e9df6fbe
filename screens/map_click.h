// What the mouse does on the map view: selecting persons, opening houses and the right-click
// orders, with the routines the rest of the screens share.
#pragma once

#include <cstdint>

#include "world/cursor.h"  // ScreenToMap, PointerMapX/PointerMapY

struct OPPN;
struct HOUSE;

// At most this many persons are selected at once.
constexpr int32_t kMaxSelected = 40;

// Acts on one event word of the map view; always 0.
int32_t MapClick(int32_t event);
// Selects one person and gives it its selection marker.
void SelectOppn(OPPN* person);

// A left press on the map view: the mode's no-orders value and the house then current.
extern int32_t PressNoOrders;
extern HOUSE* PressHouse;
// GameTime when an undesirable last answered a move order by voice.
extern int32_t UndesVoiceDay;

