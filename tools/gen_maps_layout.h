// The city of a map file laid out from a plan: a grid of house blocks of chosen sizes with a road
// three tiles wide round every block, parks in some cells of the grid, a thicket round the edge,
// trees and street furniture, preloaded houses fenced in, and headquarters starts.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/map_art.h"
#include "tools/map_writer.h"

namespace tools {

constexpr int32_t kRoadWidth = 3;
constexpr int32_t kEdgeWidth = 2;  // the thicket round the map

struct GridCell {
  int32_t column;
  int32_t row;
};

struct PreloadPlan {
  GridCell cell;      // the block; the plot stands in its far corner (largest x and y)
  int32_t type;       // house type
  int32_t teamSlot;
  int32_t facing;     // the door's side
  int32_t plotWidth;  // along x and y, fence included
  int32_t plotDepth;
  int32_t marginX;    // from the plot corner to the building's front corner
  int32_t marginY;
  int32_t tenant;
};

struct CityPlan {
  const char* file;
  int32_t mapIndex;
  MapStyle style;
  uint32_t seed;
  std::vector<int32_t> columns;  // block widths along x, border included
  std::vector<int32_t> rows;     // block heights along y
  std::vector<GridCell> parks;   // cells with a park instead of a block
  std::vector<GridCell> hqStarts;  // per team slot the block of its headquarters start, if any
  std::vector<PreloadPlan> preloads;
};

MapDesign LayOutCity(const CityPlan& plan);

// The five maps, LEV01.DAT to LEV05.DAT, in map-table order.
const std::vector<CityPlan>& MapPlans();

}  // namespace tools
