// One frame of world drawing (restore the last frame's background, then PrintNME) with all 480
// shared slots in use: person-sized sprites with shadows on the ground layer, some of them on
// screen and the rest beyond the view, each drifting a pixel a frame as walkers do.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "world/map_view.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"
#include "tools/dataset.h"
#include "tools/gen_palettes.h"
#include "world/drawing.h"
#include "world/objects.h"

namespace {

constexpr int32_t kSlot = 20, kShadowSlot = 21;

struct World {
  std::filesystem::path folder;

  World() {
    folder = SetUpBenchScreens("kvbench-drawing");  // also the object area
    EmptySpriteSlots();
    RegisterWalkerBanks(kSlot, kShadowSlot);
  }
  ~World() {
    FreeSpriteSlots();
    FreeScreenBuffers();
    FreePalettes();
    std::filesystem::remove_all(folder);
  }

  // 478 records (every shared slot with the two sentinels); `onScreen` of them inside the view,
  // one in eight a shadow on the ground layer. Linked in depth order.
  void Fill(int32_t onScreen) {
    BufferID = 0;
    ResetOppnList();
    EmptyRestoreList();
    EmptyRegnList(UpdateList);
    ScreenOriginX = ScreenOriginY = 0;
    OPPN* last = OppnList;
    for (int32_t i = 0; OppnFreeCount > 0; ++i) {
      OPPN* rec = AllocOppn();
      AddOppn(last, rec, 0, 0);
      rec->main_prg.set(PRG_Dummy_prg);
      bool visible = i < onScreen;
      rec->scrnx = visible ? 20 + (i * 53) % 760 : 3000 + i;
      rec->scrny = visible ? i * 400 / (onScreen ? onScreen : 1) : 3000 + i;
      rec->gfx = static_cast<uint32_t>(SpriteId(i % 8 == 7 ? kShadowSlot : kSlot, 0));
      if (i % 8 == 7) rec->flags |= OF_GROUNDLAYER;
      rec->teamremap = 1 + i % 4;
      last = rec;
    }
  }
};

void BM_DrawFrame(benchmark::State& state) {
  static World world;
  world.Fill(static_cast<int32_t>(state.range(0)));
  int32_t k = 0;
  for (auto _ : state) {
    RestoreRegns();
    for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
      rec->scrnx += (k & 1) ? 1 : -1;
    SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
    PrintNME();
    EmptyRegnList(UpdateList);
    FullUpdate = 0;
    ++k;
  }
  benchmark::DoNotOptimize(WorkBuffer[0]);
}
// A busy view, the most the restore list holds, and every object on screen.
BENCHMARK(BM_DrawFrame)->Arg(60)->Arg(150)->Arg(478);

}  // namespace
