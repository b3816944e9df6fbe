// The ground of the maps: one palette, the tile graphics and the sixteen brushes, drawn from code.
//
// A tile is the isometric diamond of the tile printer: 15 rows of 4, 8, ... 32, ... 8, 4 pixels
// (256 bytes of palette indexes). Inside it (u, v) run from 0 to 1 along the map's x and y: the
// top corner is (0, 0), the right corner (1, 0), the left (0, 1), the bottom (1, 1).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/map_writer.h"

namespace tools {

// Map styles: each map file draws the same ground in its own season of colours.
enum class MapStyle { kTown, kDocks, kChurch, kEstate, kRiver };

// Named tiles of the art, in the order of the tile graphics.
struct GroundTiles {
  uint16_t grass[4];
  uint16_t roughGrass[4];
  uint16_t thicket[4];  // the edge of the map, where nothing goes
  uint16_t oldRoad[4];
  uint16_t newRoad[4];
  uint16_t markAlongX;  // centre line of a road that runs along x
  uint16_t markAlongY;
  uint16_t water[2];
  // The worn border ring of an unclaimed block: corners (x1, y0), (x1, y1), (x0, y1), (x0, y0),
  // then four tiles for each side x = x1, y = y1, x = x0, y = y0 (the border brush's order).
  uint16_t wornRing[20];
  uint16_t parkPath[2];
};

struct MapArt {
  std::array<uint8_t, 768> palette{};
  std::vector<TileArt> tiles;
  std::vector<BrushDesign> brushes;  // sixteen
  GroundTiles ground{};
};

// The art of one style.
MapArt DrawMapArt(MapStyle style);

// The diamond's pixel at row r (0..14) and column c of that row, as (u, v).
void TilePixelUV(int row, int column, double& u, double& v);
// Width of row r of the diamond.
constexpr int TileRowWidth(int row) { return row < 8 ? 4 * (row + 1) : 4 * (15 - row); }

}  // namespace tools
