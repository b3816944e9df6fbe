// The world radar (mode 10): the whole map drawn into the panel window with its estates and
// houses, picking an estate, buying it and jumping the map view to it. Main thread only.
#pragma once

#include <cstdint>

// The picture is drawn afresh when the screen next runs through its outer loop.
extern int32_t WorldRadarRedraw;
// MapWidth + MapHeight; the 12.20 factors from picture pixels to map units; the picture's column
// of tile x = y. Set by DrawRadarMap.
extern int32_t WorldRadarSpan;
extern int32_t WorldRadarScaleX, WorldRadarScaleY;
extern int32_t WorldRadarOffset;

// The picture of the map into the panel window, kept in the map buffer beside the view.
void DrawRadarMap();
// The owned estates, the houses and the blinking picked estate over the picture.
void DrawRadarMarks();
// The work-buffer pixel of a map position on the picture; none outside the panel window.
uint16_t* RadarPixelAddr(int32_t x, int32_t y);
// The screen position of a tile on the picture.
void RadarScreenPos(int32_t tx, int32_t ty, int32_t* x, int32_t* y);

// What the picture button does with a left press at (px, py) within it: picks the estate there.
// True when an estate was found (the screen is built again).
bool PickWorldRadar(int32_t px, int32_t py);
// The buy button: buys CurrHBlk or shows why not.
void BuyEstate();
// The refusal of buying another estate: 0 none, 1 too little built (the share in `percent`),
// 2 a block under half built, 3 an empty block (the block in `block`), 4 tax a year overdue.
int32_t EstateBuyRefusal(int32_t* percent, int32_t* block);

// The mode's handler.
void WorldRadar();
