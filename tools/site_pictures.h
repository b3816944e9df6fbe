// Pictures of a building site on a free block of the first map, drawn by the game's map-view
// renderer and world drawing at none and half of its work and once it is finished: the builder's
// last checks write "SITE000.BMP", "SITE050.BMP" and "SITE100.BMP" beside the map pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen_buffers.h"
#include "world/map_view.h"

struct MapRecord;

namespace tools {

// The size of the pictures of the first map.
constexpr int32_t kPictureWidth = 384;
constexpr int32_t kPictureHeight = 320;
// The view's pixels as drawn into the work buffer.
std::vector<uint16_t> ViewPixels();
// The first map loaded with its sprites, no objects and no houses.
const MapRecord& LoadFirstMap();
// Writes the three pictures, each differing from the one before.
bool WriteShots(const std::filesystem::path& folder, const char* const names[3],
                const std::vector<std::vector<uint16_t>>& shots, std::string& why);
// The view and its origin as they were, and the map given up, when a picture run ends.
struct KeptView {
  KeptView();
  ~KeptView();
  ViewRectangle view = ViewRect;
  int32_t originX = Xorigin, originY = Yorigin, windowMode = GameWindowMode;
};

bool CheckSitePictures(std::string& why);
// The map cursor's plot of a house on a block of the first map at its three stages, its marks
// drawn by the map-view renderer: "PLOT0.BMP", "PLOT1.BMP" and "PLOT2.BMP".
bool CheckPlotPictures(std::string& why);

}  // namespace tools
