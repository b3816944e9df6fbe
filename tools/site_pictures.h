// Pictures of a building site on a free block of the first map, drawn by the game's map-view
// renderer and world drawing at none and half of its work and once it is finished: the builder's
// last checks write "SITE000.BMP", "SITE050.BMP" and "SITE100.BMP" beside the map pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MapRecord;

namespace tools {

bool CheckSitePictures(std::string& why);

// The pictures of the first map: the size of the view they show.
constexpr int32_t kPictureWidth = 384;
constexpr int32_t kPictureHeight = 320;
// Loads the first map with its sprites, names and palettes and runs `draw` over it with the view
// at the top left of the work buffer; the view is put back and the map freed afterwards.
bool DrawOnFirstMap(bool (*draw)(const MapRecord& map, std::string& why), std::string& why);
// The view's pixels as drawn into the work buffer.
std::vector<uint16_t> ViewPixels();
// Writes three pictures of a sequence beside the map pictures; each must differ from the one
// before.
bool WriteShots(const std::vector<std::vector<uint16_t>>& shots, const std::array<const char*, 3>& names,
                std::string& why);

}  // namespace tools
