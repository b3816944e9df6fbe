// The radar on the first map of the generated data set, its preloaded houses standing: the
// control panel's radar with its terrain drawn afresh (every frame does so), and the world
// radar's picture of the whole map.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/map_support.h"
#include "platform/screen_buffers.h"
#include "screens/radar.h"
#include "screens/world_radar.h"

namespace {

bool Load(std::string&) {
  LoadCentredFirstMap();
  SetRadarScale(0);
  return true;
}

MapSession& Map() {
  static MapSession map("kvbench-radar", Load);
  return map;
}

void BM_DrawRadarWithTerrain(benchmark::State& state) {
  if (!Map().ok) {
    state.SkipWithError("no map");
    return;
  }
  for (auto _ : state) {
    DrawRadar(0);
    benchmark::DoNotOptimize(WorkBuffer[(kRadarY + 70) * kScreenWidth + kRadarX + 70]);
  }
  state.SetItemsProcessed(state.iterations() * kRadarSize * kRadarSize);
}
BENCHMARK(BM_DrawRadarWithTerrain);

void BM_DrawRadarMap(benchmark::State& state) {
  if (!Map().ok) {
    state.SkipWithError("no map");
    return;
  }
  SetViewLayout(416);
  for (auto _ : state) {
    DrawRadarMap();
    benchmark::DoNotOptimize(WorkBuffer[(PanelRect.y + 200) * kScreenWidth + PanelRect.x + 200]);
  }
  state.SetItemsProcessed(state.iterations() * PanelRect.width * PanelRect.height);
  SetViewLayout(0);
}
BENCHMARK(BM_DrawRadarMap);

}  // namespace
