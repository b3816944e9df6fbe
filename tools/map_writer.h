// Map files: the design of one map and the writer of its chunk file, shared by the data set and the
// tests' fixtures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/bytes.h"

namespace tools {

using TileArt = std::array<uint8_t, 256>;

struct BrushDesign {
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint16_t> tiles;  // width x height, row by row
};

// One entry of the object stream at (x, y), followed by its data words, each written as a further
// entry {y, word} of the same column.
struct MapObject {
  MapObject() = default;
  MapObject(int32_t x_, int32_t y_, int32_t code_, std::vector<uint16_t> data_ = {})
      : x(static_cast<uint16_t>(x_)), y(static_cast<uint16_t>(y_)),
        code(static_cast<uint16_t>(code_)), data(std::move(data_)) {}

  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t code = 0;
  std::vector<uint16_t> data;
};

struct MapDesign {
  std::array<uint8_t, 768> palette{};
  std::vector<TileArt> tiles;  // tile 0 first
  std::vector<BrushDesign> brushes;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> tileLayer;  // width x height
  std::vector<uint8_t> flagLayer;   // width x height
  std::vector<MapObject> objects;

  uint16_t& Tile(int32_t x, int32_t y) { return tileLayer[static_cast<size_t>(y * width + x)]; }
  uint8_t& Flag(int32_t x, int32_t y) { return flagLayer[static_cast<size_t>(y * width + x)]; }
};

// Chunks in the order CMAP, BLKS, BRSH, MAPD, EORD, SPFX; the object stream has one column per x
// in ascending order, its entries in the order the design lists them. Throws
// std::invalid_argument when the layers do not match the size.
Bytes WriteMapFile(const MapDesign& design);

// The info word of a preloaded house: plot depth (along the facing) minus 1, facing, team slot.
constexpr uint16_t HouseInfo(int32_t depthMinus1, int32_t facing, int32_t teamSlot) {
  return static_cast<uint16_t>((depthMinus1 & 0x3F) | ((facing & 3) << 6) | (teamSlot << 8));
}

}  // namespace tools
