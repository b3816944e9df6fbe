// What the mouse does on the map view: selecting persons, opening houses and the right-click
// orders, with the routines the rest of the screens share.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// At most this many persons are selected at once.
constexpr int32_t kMaxSelected = 40;

// Acts on one event word of the map view; always 0.
int32_t MapClick(int32_t event);
// Selects one person and gives it its selection marker.
void SelectOppn(OPPN* person);
// The map point (map units, clamped to the map) under the pointer moved by (dx, dy) pixels; the
// id of the button under the pointer.
int32_t ScreenToMap(int32_t dx, int32_t dy, int32_t* x, int32_t* y);

// A left press on the map view: the mode's no-orders value and the house then current.
extern int32_t PressNoOrders;
extern HOUSE* PressHouse;
// GameTime when an undesirable last answered a move order by voice.
extern int32_t UndesVoiceDay;
// The point the map cursor shows while one undesirable is selected (its shape is PointerSprite:
// kPointerUndesGo or kPointerUndesAct).
extern int32_t CursorTarget[2];
constexpr int32_t kPointerUndesGo = 0xAE03A;
constexpr int32_t kPointerUndesAct = 0xAE03B;
