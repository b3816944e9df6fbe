// Pictures of a building site on a free block of the first map, drawn by the game's map-view
// renderer and world drawing at none and half of its work and once it is finished: the builder's
// last checks write "SITE000.BMP", "SITE050.BMP" and "SITE100.BMP" beside the map pictures.
#pragma once

#include <string>

namespace tools {

bool CheckSitePictures(std::string& why);
// The map cursor's plot of a house on a block of the first map at its three stages, its marks
// drawn by the map-view renderer: "PLOT0.BMP", "PLOT1.BMP" and "PLOT2.BMP".
bool CheckPlotPictures(std::string& why);

}  // namespace tools
