// The map-view renderer on the first map of the generated data set, its objects and preloaded
// houses standing: a full view rendered by DrawScreen, and one tile redrawn by RedrawMapBlock.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "city/level_tables.h"
#include "city/maps.h"
#include "host/paths.h"
#include "world/map_view.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "tools/dataset.h"
#include "tools/gen_maps.h"
#include "tools/gen_palettes.h"
#include "tools/gen_pictures.h"
#include "tools/gen_sprites.h"
#include "tools/gen_sprites_internal.h"
#include "tools/gen_tree.h"
#include "tools/map_pictures.h"

namespace {

struct MapView {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  MapView() {
    folder = std::filesystem::temp_directory_path() / "kvbench-mapview";
    std::filesystem::create_directories(folder);
    tools::DataSet set;
    tools::BuildTree(set);
    tools::BuildPalettes(set);
    tools::BuildPictures(set);
    tools::BuildSprites(set);
    tools::BuildMaps(set);
    std::string why;
    if (!tools::WriteDataSet(set, folder.string(), why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return;
    }
    host::SetGameFolder(folder.string());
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

  // The map with its houses, the view centred on it.
  static bool Load(std::string&) {
    EmptySpriteSlots();
    LoadSprites();
    LoadMapSprites(MapTable[0].spriteFiles);
    ReadMapFile(MapTable[0].mapFile);
    tools::StandPreloadedHouses();
    const int32_t a = (MapWidth - MapHeight) / 2 - kScreenWidth / 32;
    const int32_t b = (MapWidth + MapHeight) / 2 - ViewRect.height / 16;
    Xorigin = (a + b) / 2;
    Yorigin = (b - a) / 2;
    GameWindowMode = 0;
    CurrentMode = kModeScrollMap;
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
