/*
 * Draws whole maps into bitmap files with the game's own view renderer. CheckMapPictures runs
 * DrawPictures in a game data session: sprites are loaded once, then each map is read, given its
 * preloaded houses, rendered, freed and written, and two levels set up as games follow.
 * RenderWholeMap moves the global view over the map and copies each view out of WorkBuffer, so
 * everything it draws must be loaded first. A file that cannot be written ends the run with the
 * reason in `why`.
 */
#include "tools/map_pictures.h"

#include <cstdio>
#include <filesystem>

#include "app/headless_runner.h"
#include "game/command_streams.h"
#include "game/control_commands.h"
#include "world/houses.h"
#include "world/objects.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "host/paths.h"
#include "platform/balance.h"
#include "world/map_view.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/screenshot.h"
#include "platform/sprites.h"
#include "screens/scrolling.h"
#include "tools/gen_sprites_internal.h"

namespace tools {
namespace {

// Room above the map's top corner for the pictures that stand on its first rows.
constexpr int32_t kTopMargin = 160;
// 800 is a multiple of 32 and 416 of 16, so stepping by whole views keeps each origin on an exact
// tile.
constexpr int32_t kViewWidth = 800;
constexpr int32_t kViewHeight = 416;
constexpr int32_t kFinishedHouse = 2;

// Rounds down for negative values too, where plain division would round towards zero:
// FloorTo(-168, 16) is -176, not -160.
int32_t FloorTo(int32_t v, int32_t step) {
  return v >= 0 ? v / step * step : -((-v + step - 1) / step) * step;
}

// Two levels as a new game builds them (the headquarters, the town hall, the Police HQ, their
// fences and the paved borders): "LEVEL00.BMP" for level 0 and "DEMO.BMP" for the demo.
bool DrawLevelPictures(const std::filesystem::path& folder, std::string& why) {
  struct Level {
    const char* file;
    HeadlessSetup setup;
  };
  const Level levels[] = {{"LEVEL00.BMP", {.hashDays = false, .level = 0}},
                          {"DEMO.BMP", {.hashDays = false, .level = kDemoLevel, .demo = true}}};
  for (const Level& level : levels) {
    SetUpHeadlessGame(level.setup);
    const MapPicture picture = RenderWholeMap();
    FreeMap();
    const std::filesystem::path file = folder / level.file;
    if (!WritePictureFile(file, picture.pixels.data(), picture.width, picture.width,
                          picture.height)) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  FreeOppnArea();
  FreeNetBuffers();
  FreeTalkBuffer();
  return true;
}

bool DrawPictures(std::string& why) {
  EmptySpriteSlots();
  LoadSprites();
  std::filesystem::path folder;
  if (!MakePicturesFolder(folder, why)) return false;
  for (const MapRecord& map : MapTable) {
    LoadMapSprites(map.spriteFiles);
    ReadMapFile(map.mapFile);
    StainPalettes();
    StandPreloadedHouses();
    const MapPicture picture = RenderWholeMap();
    // The picture owns its pixels, so the map can go before the file is written and before the
    // next map is read.
    FreeMap();

    std::string stem = map.mapFile;
    // Cuts the name at its first dot; a name without one is kept whole, because substr then runs
    // to the end.
    stem = stem.substr(0, stem.find('.'));
    const std::filesystem::path file = folder / (stem + ".BMP");
    if (!WritePictureFile(file, picture.pixels.data(), picture.width, picture.width,
                          picture.height)) {
      why = "cannot write " + file.string();
      return false;
    }
  }
  return DrawLevelPictures(folder, why);
}

}  // namespace

void StandPreloadedHouses() {
  for (int32_t i = 0; i < NumPreloadedHouses && i < static_cast<int32_t>(kHouseSlots); ++i) {
    const HousePlot& plot = PreloadedHouses[i];
    const int32_t x = plot.x - plot.marginX, y = plot.y - plot.marginY;
    // A plot that cannot be shown is passed over, and the houses after it keep their own slot
    // numbers.
    if (!OnMap(x, y) || plot.type < 0 || plot.type >= kHouseTypeCount) continue;
    HOUSE* house = HouseSlot(i);
    // Ids start at 1 while slots start at 0.
    house->id = i + 1;
    house->type = plot.type;
    house->flags = HOUSES[static_cast<size_t>(plot.type)].flags;
    house->flags2 = HOUSES[static_cast<size_t>(plot.type)].flags2;
    house->state = kFinishedHouse;
    house->owner = plot.teamSlot;
    // The cell's code carries the slot, so house 3 is written as kOverlayHouse + 3. It replaces
    // whatever the cell held, which is why the map must be read first.
    SpfxMap[y * MapWidth + x] = static_cast<uint16_t>(kOverlayHouse + i);
  }
}

MapPicture RenderWholeMap() {
  const ViewRectangle view = ViewRect;
  const int32_t originX = Xorigin, originY = Yorigin;
  ViewRect = {0, 32, kViewWidth, kViewHeight};

  // A view whose top-left pixel lies at (gx, gy) of the picture has its origin tile at
  // x - y = gx / 16 and x + y = gy / 8, so gx goes in steps of 32 and gy of 16.
  const int32_t x0 = FloorTo(-16 * MapHeight, 32), x1 = 16 * MapWidth;
  // A map of 60 by 60 runs from -960 to 960 across and from -176 to 960 down, a picture of 1920 by
  // 1136 pixels.
  const int32_t y0 = FloorTo(-8 - kTopMargin, 16), y1 = 8 * (MapWidth + MapHeight);
  MapPicture picture;
  picture.width = x1 - x0;
  picture.height = y1 - y0;
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  for (int32_t gy = y0; gy < y1; gy += kViewHeight)
    for (int32_t gx = x0; gx < x1; gx += kViewWidth) {
      // gx / 16 and gy / 8 are both even, so the halves are exact: gx = 32 and gy = 16 give the
      // origin tile 2,0.
      Xorigin = (gx / 16 + gy / 8) / 2;
      Yorigin = (gy / 8 - gx / 16) / 2;
      DrawScreen(ViewRect.x, ViewRect.y, kViewWidth, kViewHeight);
      // The last views reach past the picture, and the bounds here and on the columns cut them: at
      // a width of 1920 the third view supplies only 320 columns.
      for (int32_t row = 0; row < kViewHeight && gy + row < y1; ++row) {
        // The view starts 32 rows down in the buffer but at column 0, so only the row needs an
        // offset.
        const uint16_t* src = WorkBuffer + static_cast<ptrdiff_t>(ViewRect.y + row) * kScreenWidth;
        uint16_t* dest =
            picture.pixels.data() + static_cast<ptrdiff_t>(gy + row - y0) * picture.width;
        for (int32_t col = 0; col < kViewWidth && gx + col < x1; ++col)
          dest[gx + col - x0] = src[col];
      }
    }

  ViewRect = view;
  Xorigin = originX;
  Yorigin = originY;
  return picture;
}

std::string MapPicturesFolder(const std::string& gameFolder) {
  std::filesystem::path root = std::filesystem::path(gameFolder).lexically_normal();
  // A trailing slash leaves an empty last name, so the folder before it is taken: "data/game/"
  // gives "data/game-pictures".
  if (root.filename().empty()) root = root.parent_path();
  return (root.parent_path() / (root.filename().string() + "-pictures")).string();
}

bool MakePicturesFolder(std::filesystem::path& folder, std::string& why) {
  folder = MapPicturesFolder(host::GameFolder());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code is tested, not the return value, which is also false when the folder already
  // exists.
  if (error) {
    why = "cannot make " + folder.string();
    return false;
  }
  return true;
}

bool WritePictureFile(const std::filesystem::path& file, const uint16_t* pixels, int32_t pitch,
                      int32_t width, int32_t height) {
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  bool written = f && WriteBitmap(f, pixels, pitch, width, height);
  // Closing flushes the last buffered bytes, so a write can still fail here. The file is closed
  // even when the bitmap writer failed.
  if (f && std::fclose(f) != 0) written = false;
  return written;
}

void BuildMapPictures(DataSet&) {}

bool CheckMapPictures(std::string& why) {
  GameDataSession session;
  return session.Run(DrawPictures, why);
}

}  // namespace tools
