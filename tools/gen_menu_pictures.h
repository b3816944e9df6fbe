// The front end's pictures and clips, FLC files drawn in code: the title pictures and the menu
// backgrounds (graphics container), and the scenes' clips (clips container), with the default
// clip that stands in for a missing one. The check loads every stem the front end and the map
// table name and plays it with the game's FLC player.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/dataset.h"

namespace tools {

// Every stem ("NAME.") the front end loads, by container folder.
struct MenuPictureStem {
  const char* folder;
  std::string stem;
};
std::vector<MenuPictureStem> MenuPictureStems();

// An FLC of `frames` frames of w x h drawn by `draw` (the frame's number), the base palette with
// the first.
class Canvas;
Bytes DrawnFlc(int32_t w, int32_t h, int32_t frames, const std::function<void(Canvas&, int32_t)>& draw);

void BuildMenuPictures(DataSet& set);
bool CheckMenuPictures(std::string& why);

}  // namespace tools
