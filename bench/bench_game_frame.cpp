// A whole frame of the game on the first map of the generated data set with its houses standing,
// 478 walkers all inside the view, the panel's figures and the present on the display of SDL's
// dummy driver; and the same frame after the view has scrolled by one step, which moves the
// rendered map and renders what the move uncovered. The parts are also timed alone, for their
// shares.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "bench/map_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/window.h"
#include "platform/display.h"
#include "world/map_view.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/window.h"
#include "platform/clip_window.h"
#include "tools/gen_sprites_internal.h"
#include "world/drawing.h"
#include "world/objects.h"

namespace {

constexpr int32_t kWalkers = 478;

// With repetitions, the fastest one as well: the frame copy it is set against is the fastest of
// its batches, so that the two compare alike on a busy machine.
double FastestRun(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

struct Game {
  std::filesystem::path folder;
  std::unique_ptr<tools::GameDataSession> session;
  bool ok = false;

  Game() {
    folder = std::filesystem::temp_directory_path() / "kvbench-gameframe";
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    if (!WriteGameFolder(folder)) return;
    host::ConfigureHost(host::HeadlessOptions());
    ParseCommandLine("");
    if (!CreateMainWindow()) {
      std::fprintf(stderr, "no display\n");
      return;
    }
    session = std::make_unique<tools::GameDataSession>();
    std::string why;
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
    LoadCentredFirstMap();
    int32_t figures, shadows;
    if (!FreeSlots(figures, shadows)) {
      why = "no free sprite slots";
      return false;
    }
    RegisterWalkerBanks(figures, shadows);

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
    ScrollScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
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
BENCHMARK(BM_GameFrame)->ComputeStatistics("min", FastestRun);

void BM_GameFrameScrolled(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) Frame(frame++, true);
}
BENCHMARK(BM_GameFrameScrolled)->ComputeStatistics("min", FastestRun);

// The parts alone.
void BM_PartRenderView(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  for (auto _ : state) Game::RenderView();
  RestoreRegns();
}
BENCHMARK(BM_PartRenderView)->ComputeStatistics("min", FastestRun);

// The view scrolled by one step, back and forth.
void BM_PartScrollView(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  Game::RenderView();
  int32_t frame = 0;
  for (auto _ : state) {
    Xorigin += (frame++ & 1) ? 1 : -1;
    ScrollScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  }
  RestoreRegns();
}
BENCHMARK(BM_PartScrollView)->ComputeStatistics("min", FastestRun);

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
BENCHMARK(BM_PartRestoreAndWorld)->ComputeStatistics("min", FastestRun);

void BM_PartPanel(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) {
    DrawPanel(frame++);
    EmptyRegnList(UpdateList);
  }
}
BENCHMARK(BM_PartPanel)->ComputeStatistics("min", FastestRun);

// The present of a frame with more rectangles than the list holds, which copies the whole screen,
// again and again: nothing differs from what is shown.
void BM_PartPresent(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  for (auto _ : state) {
    FullUpdate = 1;
    PresentFrame();
  }
}
BENCHMARK(BM_PartPresent)->ComputeStatistics("min", FastestRun);

// The present of each frame of BM_GameFrame, the frame drawn untimed.
void BM_PartPresentOfFrame(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no game");
  int32_t frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RestoreRegns();
    Walk(frame);
    DrawWorld();
    DrawPanel(frame++);
    state.ResumeTiming();
    PresentFrame();
  }
}
BENCHMARK(BM_PartPresentOfFrame)->ComputeStatistics("min", FastestRun);

}  // namespace
