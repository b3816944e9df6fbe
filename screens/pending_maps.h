// Placeholder declarations for the map loader, until the game screens are built: the selections
// the loader clears and the radar's scale.
#pragma once

#include <cstdint>

struct HOUSE;

extern HOUSE* CurrHouse;      // the house the screens show
extern int32_t CurrFunction;  // the map cursor's function
extern int32_t VPmode;        // what the panel's view window shows
extern int32_t CurrHBlk;      // the house block the screens show
extern const char* StatusText;

// Recomputes the radar's scale factors from the map size and the view origin.
void SetRadarScale(int32_t zoom);
