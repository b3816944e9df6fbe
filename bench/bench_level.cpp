// The set-up of a new game on the demo's level of the default game folder: the game-state reset,
// the map file read and the level's houses built (every gang's and the Council's headquarters,
// the Police HQ, the estates painted and paved). Times are in milliseconds.
#include <benchmark/benchmark.h>

#include "bench/level_support.h"

namespace {

DemoLevelData& Data() {
  static DemoLevelData data;
  return data;
}

void BM_DemoLevelResetAndBuild(benchmark::State& state) {
  if (!Data().ok()) {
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
