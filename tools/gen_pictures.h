// The pictures that start-up loads, one-frame FLC files with their palette: the in-game screen
// frame "STATUS.FLC" (clips container) around the map view, with the wells of the panel's
// windows, buttons and figures, and the estate view's background "ANIMWIND.FLC" (graphics
// container). The check plays both with the game's FLC player.
#pragma once

#include <string>

#include "tools/dataset.h"
#include "tools/flc_writer.h"

namespace tools {

// The pictures as drawn (palette indexes of the shared layout).
FlcPicture StatusFramePicture();
FlcPicture EstateViewPicture();

void BuildPictures(DataSet& set);
bool CheckPictures(std::string& why);

}  // namespace tools
