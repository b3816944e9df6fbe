// The five map files "LEV01.DAT" to "LEV05.DAT" of the data container, laid out from their plans
// and checked through the game's own map reader and the map validator.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildMaps(DataSet& set);
bool CheckMaps(std::string& why);

}  // namespace tools
