// A damaged map played: the input stands in for level 0's map file, the level is started from it
// as a new game starts one (LoadMap and the level's set-up), and a loaded level is drawn, runs
// for a while and is drawn again. The map and the object lists stay whole throughout.
#include "app/headless_runner.h"
#include "city/level_tables.h"
#include "platform/directories.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "world/drawing.h"
#include "world/map_view.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
constexpr int32_t kSteps = 24;

// The game view as a frame of the map draws it: the tiles, then the objects.
void DrawView() {
  DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  PrintNME();
}
}  // namespace

KV_FUZZ_TARGET(map_play) {
  // The map comes from its plain file: the data directory is read without its container.
  fuzz::LevelData level(true);
  // The people's, houses' and interface's banks and the fonts, as start-up loads them.
  static bool sprites = false;
  if (!sprites) {
    LoadSprites();
    sprites = true;
  }
  fuzz::WriteFile(std::string("data/") + MapTable[LevelTable[0].mapIndex].mapFile, data, size);
  fuzz::Guarded([&] {
    HeadlessRunner runner({.hashDays = false, .level = 0});
    fuzz::CheckLoadedMap("the damaged map's level");
    fuzz::CheckObjectLists("the damaged map's level");
    DrawView();
    for (int32_t step = 0; step < kSteps; ++step) {
      if (!runner.RunSteps(1)) break;
      fuzz::CheckObjectLists("a step on the damaged map");
    }
    DrawView();
  });
}
