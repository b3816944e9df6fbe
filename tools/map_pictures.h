// Pictures of the five maps, drawn by the game's own map-view renderer: the builder's last check
// writes "LEV01.BMP" to "LEV05.BMP" (24-bit bitmaps of each whole map with its objects and its
// preloaded houses) into the folder beside the game folder whose name is the game folder's with
// "-pictures" added (build-test/kestrav-pictures for build-test/kestrav), and beside them
// "LEVEL00.BMP" and "DEMO.BMP", the first level and the demo as a new game sets them up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dataset.h"

namespace tools {

// Pixels in the display's layout, row by row.
struct MapPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;
};

// Stands every preloaded house of the map just read in the house pool as a finished house at its
// building's front corner, so that the renderer draws it.
void StandPreloadedHouses();
// The whole map just read, rendered view by view with DrawScreen and joined; it needs the screen
// buffers, the palettes and the sprite banks. The view origin and the view are left as they were.
MapPicture RenderWholeMap();

// The pictures' folder for a game folder.
std::string MapPicturesFolder(const std::string& gameFolder);
// Makes the pictures' folder of the current game folder; false with `why` when it cannot.
bool MakePicturesFolder(std::filesystem::path& folder, std::string& why);
// Writes `height` rows of `width` pixels of the display's layout, `pitch` pixels apart, as a
// bitmap file with the game's screenshot writer; false when it cannot.
bool WritePictureFile(const std::filesystem::path& file, const uint16_t* pixels, int32_t pitch,
                      int32_t width, int32_t height);

// The generator: the pictures are drawn from the written game folder by its check.
void BuildMapPictures(DataSet& set);
bool CheckMapPictures(std::string& why);

}  // namespace tools
