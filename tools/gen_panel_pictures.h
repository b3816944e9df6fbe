// The panel screens' backgrounds and the city hall's clip, FLC files drawn in code, with the check
// that the screens' texts fit where they are printed.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildPanelPictures(DataSet& set);
bool CheckPanelPictures(std::string& why);

}  // namespace tools
