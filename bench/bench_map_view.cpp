// The map-view renderer on the first map of the generated data set, its objects and preloaded
// houses standing: a full view rendered by DrawScreen, and one tile redrawn by RedrawMapBlock.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/map_support.h"
#include "world/map_view.h"
#include "platform/screen_buffers.h"

namespace {

bool Load(std::string&) {
  LoadCentredFirstMap();
  return true;
}

MapSession& View() {
  static MapSession view("kvbench-mapview", Load);
  return view;
}

void BM_DrawScreenFullView(benchmark::State& state) {
  if (!View().ok) {
    state.SkipWithError("no map");
    return;
  }
  for (auto _ : state) {
    DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
    benchmark::DoNotOptimize(WorkBuffer[ViewRect.y * kScreenWidth + ViewRect.width / 2]);
  }
  state.SetItemsProcessed(state.iterations() * ViewRect.width * ViewRect.height);
}
BENCHMARK(BM_DrawScreenFullView);

void BM_RedrawMapBlock(benchmark::State& state) {
  if (!View().ok) {
    state.SkipWithError("no map");
    return;
  }
  DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  const int32_t tx = Xorigin + 14, ty = Yorigin + 12;  // near the middle of the view
  const uint16_t tile = MapTiles[ty * MapWidth + tx];
  for (auto _ : state) {
    EmptyRegnList(UpdateList);
    RedrawMapBlock(tile, tx, ty, 1, 0);
    benchmark::DoNotOptimize(UpdateList.count);
  }
}
BENCHMARK(BM_RedrawMapBlock);

}  // namespace
