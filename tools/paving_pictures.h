// Pictures of the border of an estate of the first map as the Council's paver lays it, drawn by
// the game's map-view renderer at none, half and all of its cells: the builder's last checks
// write "PAVE000.BMP", "PAVE050.BMP" and "PAVE100.BMP" beside the map pictures.
#pragma once

#include <string>

namespace tools {

bool CheckPavingPictures(std::string& why);

}  // namespace tools
