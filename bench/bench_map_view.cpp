// The map-view renderer on the first map of the generated data set, its objects and preloaded
// houses standing: a full view rendered by DrawScreen, and one tile redrawn by RedrawMapBlock.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/map_support.h"
#include "world/map_view.h"
#include "platform/screen_buffers.h"
#include "tools/gen_sprites_internal.h"

namespace {

struct MapView {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  MapView() {
    folder = std::filesystem::temp_directory_path() / "kvbench-mapview";
    if (!WriteGameFolder(folder)) return;
    std::string why;
    session = std::make_unique<tools::GameDataSession>();
    ok = session->Run(Load, why);
    if (!ok) std::fprintf(stderr, "%s\n", why.c_str());
  }
  ~MapView() {
    FreeMap();
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static bool Load(std::string&) {
    LoadCentredFirstMap();
    return true;
  }
};

MapView& View() {
  static MapView view;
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
