// Composing a frame in the work buffer and presenting it on the display of SDL's dummy driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/host.h"
#include "host/paths.h"
#include "host/window.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/window.h"
#include "tools/dataset.h"
#include "tools/gen_palettes.h"

namespace {

// Sets up a window, palettes and screen buffers once, and lets every benchmark share them through
// Shared(). A setup step that fails leaves ok false, and the benchmarks then skip with an error.
// ComposeFrame draws into WorkBuffer and queues the changed rectangles, and PresentFrame shows
// them; the benchmarks time these two halves apart and together. The buffers, the update list and
// FullUpdate are global, so what one benchmark leaves there is still present when the next begins.
struct Display {
  std::filesystem::path folder;
  bool ok = false;

  Display() {
    folder = std::filesystem::temp_directory_path() / "kvbench-frame";
    // The folder must exist before XDG_RUNTIME_DIR names it; it also holds the generated palettes.
    std::filesystem::create_directories(folder);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    tools::DataSet set;
    tools::BuildPalettes(set);
    std::string why;
    if (!tools::WriteDataSet(set, folder.string(), why)) return;
    host::SetGameFolder(folder.string());
    host::ConfigureHost(host::HeadlessOptions());
    std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
    ParseCommandLine("");
    if (!CreateMainWindow()) return;
    AllocScreenBuffers();
    // The multiplication wraps at 32 bits and the top 16 are kept, which gives a scattered but
    // repeatable picture: 0 gives 0, 1 gives 40503 and 2 gives 15470.
    for (int32_t i = 0; i < kMapBufferWidth * kMapBufferHeight; ++i)
      MapBuffer[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    // Set last, so it is true only when every step before it has succeeded.
    ok = true;
  }
  ~Display() {
    FreeScreenBuffers();
    FreePalettes();
    gcShutdown();
    host::DestroyWindow();
    std::filesystem::remove_all(folder);
  }
};

Display& Shared() {
  static Display display;
  return display;
}

// A busy frame: the background back under 150 sprites, the panel's changes and their rectangles.
void ComposeFrame(int frame) {
  RestoreRecording = 1;
  // The remainders keep x below 760 and y between 32 and 401. Sprite 15 of frame 0 lands at x =
  // 795 % 760 = 35 and y = 32 + 1455 % 370 = 377.
  for (int i = 0; i < 150; ++i)
    AddRestoreRegn((i * 53 + frame) % 760, 32 + (i * 97) % 370, 32, 40);
  RestoreRegns();
  for (int i = 0; i < 150; ++i) {
    // Each sprite is drawn 7 pixels right of its restored rectangle, so the two overlap without
    // matching, except where x wraps: 755 is restored and 2 is drawn.
    int32_t x = (i * 53 + frame + 7) % 760, y = 32 + (i * 97) % 370;
    FillPixelRegnFast(x, y, 32, 40, i & 0xFF);
    AddUpdateRegn(x, y, 32, 40);
  }
  FillPixelRegn(600, 40, 180, 20, 5);
  AddUpdateRegn(600, 40, 180, 20);
}

void BM_ComposeFrame(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    ComposeFrame(frame++);
    // No present follows, so the 151 rectangles queued by ComposeFrame would otherwise pile up
    // over the passes.
    EmptyRegnList(UpdateList);
    benchmark::DoNotOptimize(WorkBuffer[400]);
  }
}
BENCHMARK(BM_ComposeFrame);

void BM_PresentWholeScreen(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no display");
  for (auto _ : state) {
    FullUpdate = 1;
    PresentFrame();
  }
}
BENCHMARK(BM_PresentWholeScreen);

// The whole screen when every pixel differs from what was shown.
void BM_PresentWholeScreenChanged(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    // Filling the buffer is kept out of the measured time.
    state.PauseTiming();
    // The two values alternate, so each pass differs in every pixel from the pass before.
    const uint16_t pixel = (frame++ & 1) ? 0x1234 : 0x4321;
    std::fill(WorkBuffer, WorkBuffer + kScreenWidth * kScreenHeight, pixel);
    state.ResumeTiming();
    FullUpdate = 1;
    PresentFrame();
  }
}
BENCHMARK(BM_PresentWholeScreenChanged);

// The update list of a typical frame in the game: sixteen walkers, the status line, the cash
// figure, a gauge and the speed indicator.
void BM_PresentUpdateRects(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    // Only rectangles are queued and no pixels are drawn; they shift right by one pixel a pass and
    // wrap at 760.
    for (int i = 0; i < 16; ++i)
      AddUpdateRegn((i * 53 + frame) % 760, 32 + (i * 97) % 370, 34, 42);
    AddUpdateRegn(178, 580, 445, 14);
    AddUpdateRegn(27, 6, 108, 17);
    AddUpdateRegn(495, 7, 60, 20);
    AddUpdateRegn(369, 552, 62, 20);
    PresentFrame();
    ++frame;
  }
}
BENCHMARK(BM_PresentUpdateRects);

void BM_ComposeAndPresentFrame(benchmark::State& state) {
  if (!Shared().ok) return state.SkipWithError("no display");
  int frame = 0;
  for (auto _ : state) {
    ComposeFrame(frame++);
    // The list is not emptied in between, since this present needs the rectangles just queued.
    PresentFrame();
  }
}
BENCHMARK(BM_ComposeAndPresentFrame);

}  // namespace
