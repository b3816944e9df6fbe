// The set-up of a new game on the demo's level of the generated data set: the game-state reset,
// the map file read and the level's houses built (every gang's and the Council's headquarters,
// the Police HQ, the estates painted and paved). Times are in milliseconds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_runner.h"
#include "bench/map_support.h"
#include "city/level_setup.h"
#include "tools/gen_sprites_internal.h"
#include "world/objects.h"

namespace {

struct LevelData {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  LevelData() {
    folder = std::filesystem::temp_directory_path() / "kvbench-level";
    if (!WriteGameFolder(folder)) return;
    std::string why;
    session = std::make_unique<tools::GameDataSession>();
    ok = session->Run(Build, why);
    if (!ok) std::fprintf(stderr, "%s\n", why.c_str());
  }
  ~LevelData() {
    if (MapFile) FreeMap();
    FreeOppnArea();
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // One build inside the session, so that a fault of the data is reported instead of ending the
  // program.
  static bool Build(std::string& why) {
    SetUpHeadlessGame({.level = kDemoLevel, .demo = true});
    if (!PoliceHQ) why = "the demo built no Police HQ";
    return PoliceHQ != nullptr;
  }
};

LevelData& Data() {
  static LevelData data;
  return data;
}

void BM_DemoLevelResetAndBuild(benchmark::State& state) {
  if (!Data().ok) {
    state.SkipWithError("no data set");
    return;
  }
  for (auto _ : state) {
    SetUpHeadlessGame({.level = kDemoLevel, .demo = true});
    benchmark::DoNotOptimize(PoliceHQ);
  }
}
BENCHMARK(BM_DemoLevelResetAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace
