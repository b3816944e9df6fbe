/*
 * Builds small map designs in memory, with no art from outside. AsciiMap turns rows of text into a
 * full design with a grey palette, and MapBankStandIns pairs the sprite file names of every map
 * with banks that hold a single one-pixel frame.
 */
#include "tools/map_ascii.h"

#include <stdexcept>

#include "city/level_tables.h"
#include "platform/frame_map.h"
#include "tools/spr_writer.h"

namespace tools {

MapDesign AsciiMap(const std::vector<std::string>& rows) {
  MapDesign d;
  d.height = static_cast<int32_t>(rows.size());
  d.width = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
  // Three successive bytes share one value, so palette entry n is grey n: bytes 30, 31 and 32 all
  // hold 10.
  for (int i = 0; i < 768; ++i) d.palette[static_cast<size_t>(i)] = static_cast<uint8_t>(i / 3);
  for (uint8_t t = 0; t < 4; ++t) {
    TileArt art;
    art.fill(static_cast<uint8_t>(t * 16 + 1));
    d.tiles.push_back(art);
  }
  for (int b = 0; b < 16; ++b) {
    if (b == 7)
      d.brushes.push_back({20, 2, std::vector<uint16_t>(40, 2)});
    else
      d.brushes.push_back({1, 1, {static_cast<uint16_t>(b % 4)}});
  }
  // The first row sets the width and a row of another length throws, so both layers end with
  // exactly width * height cells. No rows at all give a 0 by 0 design, which WriteMapFile refuses.
  for (const std::string& row : rows) {
    if (static_cast<int32_t>(row.size()) != d.width)
      throw std::invalid_argument("ascii map rows differ in length");
    for (char c : row) {
      uint8_t flag = 0;
      switch (c) {
        case '.': flag = 0x01; break;
        case '=': flag = 0x09; break;
        case '#': flag = 0x02; break;
        case 'o': flag = 0x04; break;
        case '~': flag = 0x00; break;
        default: throw std::invalid_argument(std::string("unknown map character ") + c);
      }
      d.flagLayer.push_back(flag);
      d.tileLayer.push_back(1);
    }
  }
  return d;
}

std::vector<std::pair<std::string, Bytes>> MapBankStandIns() {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const MapRecord& map : MapTable)
    for (int i = 0; i < 4; ++i) {
      SpriteBankWriter bank(kMapBankSlots[i].slot, kMapBankSlots[i].shadow != 0);
      SpriteImage image;
      image.w = image.h = 1;
      image.pixels = {1};
      bank.Set(0, image);
      files.emplace_back(map.spriteFiles[i], bank.Build());
    }
  return files;
}

}  // namespace tools
