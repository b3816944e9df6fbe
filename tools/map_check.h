// The map validator: proves of a map file what the map loader, the level set-up and the house code
// take for granted, by reading it with the game's own reader and checking the layers it built.
#pragma once

#include <cstdint>
#include <string>

namespace tools {

// Checks the map just read into the game's layers as row `mapIndex` of the map table; "" when
// sound, else the first fault found.
std::string CheckLoadedMap(int32_t mapIndex);

// Reads map file `name` of the game folder's data directory (its container when one is open) and
// checks it; false with the reader's report or the fault in `why`.
bool CheckMapFile(const char* name, int32_t mapIndex, std::string& why);

}  // namespace tools
