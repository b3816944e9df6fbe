// A whole frame of the game on the first map of the generated data set with its houses standing,
// 478 walkers all inside the view, the panel's figures and the present on the display of SDL's
// dummy driver; and the same frame after the view has scrolled by one step, which renders the
// map afresh. The parts are also timed alone, for their shares.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "city/level_tables.h"
#include "city/maps.h"
#include "host/host.h"
#include "host/paths.h"
#include "host/window.h"
#include "platform/display.h"
#include "platform/map_view.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/window.h"
#include "screens/clip_window.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "tools/dataset.h"
#include "tools/gen_maps.h"
#include "tools/gen_palettes.h"
#include "tools/gen_pictures.h"
#include "tools/gen_sprites.h"
#include "tools/gen_sprites_internal.h"
#include "tools/gen_tree.h"
#include "tools/loaded_block.h"
#include "tools/map_pictures.h"
#include "tools/spr_writer.h"
#include "world/drawing.h"
#include "world/objects.h"

namespace {

constexpr int32_t kWalkers = 478;

struct Game {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  Game() {
    folder = std::filesystem::temp_directory_path() / "kvbench-gameframe";
    std::filesystem::create_directories(folder);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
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
    host::ConfigureHost(host::HeadlessOptions());
    ParseCommandLine("");
    if (!CreateMainWindow()) {
      std::fprintf(stderr, "no display\n");
      return;
    }
    session = std::make_unique<tools::GameDataSession>();
    ok = session->Run(Load, why);
    if (!ok) std::fprintf(stderr, "%s\n", why.c_str());
  }
  ~Game() {
    FreeMap();
    session.reset();
    gcShutdown();
    host::DestroyWindow();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Two free sprite slots, or false.
  static bool FreeSlots(int32_t& a, int32_t& b) {
    a = b = -1;
    for (int32_t i = kSpriteSlotCount - 1; i > 0 && b < 0; --i)
      if (!SpriteSlots[i].data) (a < 0 ? a : b) = i;
    return b >= 0;
  }

  static bool Load(std::string& why) {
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

    int32_t figures, shadows;
    if (!FreeSlots(figures, shadows)) {
      why = "no free sprite slots";
      return false;
    }
    tools::SpriteBankWriter sprites(figures, false);
    sprites.Set(0, BenchFigure(16, 32, -8, -31));
    RegisterSpriteBank(tools::LoadedBlock(sprites.Build()), SpriteId(figures, 0), 0, 70, -1, -1);
    tools::SpriteBankWriter shade(shadows, true);
    shade.Set(0, BenchFigure(16, 6, -6, -4));
    RegisterSpriteBank(tools::LoadedBlock(shade.Build()), SpriteId(shadows, 0), 1, 70, -1, -1);

    // Every shared slot a walker inside the view, one in eight a shadow on the ground layer.
    RenderView();
    BufferID = 0;
    ResetOppnList();
    EmptyRestoreList();
    EmptyRegnList(UpdateList);
    OPPN* last = OppnList;
    for (int32_t i = 0; OppnFreeCount > 0; ++i) {
      OPPN* rec = AllocOppn();
      AddOppn(last, rec, 0, 0);
      rec->main_prg.set(PRG_Dummy_prg);
      rec->scrnx = ScreenOriginX + 20 + (i * 53) % 760;
      rec->scrny = ScreenOriginY + i * 400 / kWalkers;
      rec->gfx = static_cast<uint32_t>(SpriteId(i % 8 == 7 ? shadows : figures, 0));
      if (i % 8 == 7) rec->flags |= OF_GROUNDLAYER;
      rec->teamremap = 1 + i % 4;
      last = rec;
    }
    return true;
  }

  static void RenderView() { DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height); }
};

Game& Shared() {
  static Game game;
  return game;
}

void Walk(int32_t frame) {
  for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
    rec->scrnx += (frame & 1) ? 1 : -1;
}

void DrawWorld() {
  SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
  PrintNME();
}

// The panel's figures of a frame: the status line, the cash figure, the date, a gauge and the
// speed indicator, each filled and queued.
void DrawPanel(int32_t frame) {
  const struct {
    int32_t x, y, w, h;
  } figures[] = {{178, 580, 445, 14}, {27, 6, 108, 17}, {227, 6, 78, 17}, {495, 7, 60, 20},
                 {369, 552, 62, 20}};
  for (const auto& f : figures) {
    FillPixelRegnFast(f.x, f.y, f.w, f.h, 14 + (frame & 1));
    AddUpdateRegn(f.x, f.y, f.w, f.h);
  }
}

void Frame(int32_t frame, bool scroll) {
  if (scroll) {
    Xorigin += (frame & 1) ? 1 : -1;
    Game::RenderView();
  }
  RestoreRegns();
  Walk(frame);
  DrawWorld();
  DrawPanel(frame);
  PresentFrame();
}

void BM_GameFrame(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) Frame(frame++, false);
}
BENCHMARK(BM_GameFrame);

void BM_GameFrameScrolled(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) Frame(frame++, true);
}
BENCHMARK(BM_GameFrameScrolled);

// The parts alone.
void BM_PartRenderView(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  for (auto _ : state) Game::RenderView();
  RestoreRegns();
}
BENCHMARK(BM_PartRenderView);

void BM_PartRestoreAndWorld(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) {
    RestoreRegns();
    Walk(frame++);
    DrawWorld();
    EmptyRegnList(UpdateList);
    FullUpdate = 0;
  }
}
BENCHMARK(BM_PartRestoreAndWorld);

void BM_PartPanel(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) {
    DrawPanel(frame++);
    EmptyRegnList(UpdateList);
  }
}
BENCHMARK(BM_PartPanel);

// The present of a frame with the world's rectangles: more than the list holds, the whole screen.
void BM_PartPresent(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  for (auto _ : state) {
    FullUpdate = 1;
    PresentFrame();
  }
}
BENCHMARK(BM_PartPresent);

}  // namespace
