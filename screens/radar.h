// The radar beside the map view: a 140 x 140 overview of the map at (6, 454) that follows the
// view, and the drag and zoom of its window. Main thread only; nothing here is shared world state.
#pragma once

#include <cstdint>

struct HOUSE;

// Sets what the radar window shows (0 to 6).
void SetRadarDisplay(int32_t state);

// What the radar window shows now (0 to 6).
extern int32_t RadarDisplay;

constexpr int32_t kRadarX = 6, kRadarY = 454, kRadarSize = 140;
// The last column and row a projected plot may take.
constexpr int32_t kRadarLastPlot = 138;
constexpr int32_t kRadarZoomOut = 256;
constexpr int32_t RadarZoomIn = 512;

struct RadarPair {
  int32_t x, y;
};
// 256 the whole map, RadarZoomIn twice as close.
extern int32_t RadarZoom;
// 16.16 factors from map units and from tiles to radar pixels.
extern RadarPair RadarScale, RadarTileScale;
// The extent of the projected map, and its pixel shown at the window's top-left.
extern RadarPair RadarScrollMin, RadarScrollMax, RadarScroll;

// Recomputes the scale factors from the map size and puts the radar scroll under the view; zoom 0
// counts as 256. The map loader calls it once the map is ready.
void SetRadarScale(int32_t zoom);
// Draws the radar window for a display 0 to 6.
void DrawRadar(int32_t state);

// Window pixel of a tile and of a map position (unclipped).
RadarPair RadarTilePixel(int32_t tx, int32_t ty);
RadarPair RadarWorldPixel(int32_t x, int32_t y);

// What a right click on the radar window does: zoom in or out.
void ToggleRadarZoom();
// Moves the view to the pointer's place over the radar (the drag step of every event while
// RadarDrag is set).
void RadarDragStep();
