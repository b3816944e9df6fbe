// The contact sheet of the pop-up messages: the builder's last check draws a pop-up of every style
// for every team with the game's own pop-up drawing and writes "POPUPS.BMP" (a column a team, a
// row a style, each at half size) into the pictures' folder beside the game folder.
#pragma once

#include <string>

#include "tools/dataset.h"

namespace tools {

void BuildPopupPictures(DataSet& set);
bool CheckPopupPictures(std::string& why);

}  // namespace tools
