// The map cursor: what lies under it and how far its placement has come.
#pragma once

#include <cstdint>

struct HOUSE;
struct OPPN;

// The map cursor object, or none.
extern OPPN* CursorOppn;
// The house under the map cursor, or none.
extern HOUSE* CursorHouse;
// Nonzero while the cursor's placement check passes.
extern int32_t CursorPlaceOk;
// The placement step of the estate agent's cursor (0 to 2).
extern int32_t CursorPlaceStep;

struct HousePlot;
// The plot the map cursor offers for the estate agent's house type.
extern HousePlot CursorPlot;
