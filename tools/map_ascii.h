// Small maps drawn as text, for the tests: one character per tile, rows top (y = 0) to bottom.
//
//   '.' open ground (flag 0x01)      '=' built open ground (0x09)
//   '#' house-block border (0x02)    'o' block interior (0x04)
//   '~' nothing (0x00)
//
// Tiles: every cell shows tile 1; the design has four plain tiles and the sixteen brushes (brush
// 7 of two rows of 20 tiles, the others one tile). Objects are added to `objects` by the caller.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/map_writer.h"

namespace tools {

MapDesign AsciiMap(const std::vector<std::string>& rows);

// Stand-ins for every map's object banks and their shadows (file name, bank), one small frame
// each, for loading maps without the data set's art.
std::vector<std::pair<std::string, Bytes>> MapBankStandIns();

}  // namespace tools
