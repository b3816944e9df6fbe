// A damaged map played: the input stands in for level 0's map file, the level is started from it
// as a new game starts one (LoadMap and the level's set-up), and a loaded level runs for a while.
// The object lists stay whole throughout.
#include "app/headless_runner.h"
#include "city/level_tables.h"
#include "platform/directories.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
constexpr int32_t kSteps = 24;
}  // namespace

KV_FUZZ_TARGET(map_play) {
  // The map comes from its plain file: the data directory is read without its container.
  fuzz::LevelData level(true);
  fuzz::WriteFile(std::string("data/") + MapTable[LevelTable[0].mapIndex].mapFile, data, size);
  fuzz::Guarded([&] {
    HeadlessRunner runner({.hashDays = false, .level = 0});
    fuzz::CheckLoadedMap("the damaged map's level");
    fuzz::CheckObjectLists("the damaged map's level");
    for (int32_t step = 0; step < kSteps; ++step) {
      if (!runner.RunSteps(1)) break;
      fuzz::CheckObjectLists("a step on the damaged map");
    }
  });
}
