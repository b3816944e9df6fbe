// Placeholders for the map cursor, until it lands: no cursor, nothing under it.
#include "world/cursor.h"

#include "world/houses.h"

OPPN* CursorOppn = nullptr;
HOUSE* CursorHouse = nullptr;
int32_t CursorPlaceOk = 0;
int32_t CursorPlaceStep = 0;
HousePlot CursorPlot = {};
