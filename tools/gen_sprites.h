// The sprite and shadow banks of the data set (members of the data folder's container): every
// bank of the frame map, drawn by topic in the gen_sprites_*.cpp files. The check loads them as
// the game does and looks up every named frame and every composite's parts.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildSprites(DataSet& set);
bool CheckSprites(std::string& why);

}  // namespace tools
