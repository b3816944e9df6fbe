// The FLC player: a full-screen picture, frames of an animation of the view window's size, and a
// doubled animation, decoded into screen buffers made in memory.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "tools/dataset.h"
#include "tools/flc_writer.h"
#include "tools/gen_palettes.h"
#include "tools/gen_pictures.h"
#include "tools/loaded_block.h"

namespace {

// Shapes that move over a patterned ground, as animations in the panel do.
tools::Bytes Animation(int32_t w, int32_t h, int32_t frames) {
  std::vector<tools::FlcFrame> out;
  for (int32_t k = 0; k < frames; ++k) {
    tools::FlcPicture p{w, h, {}};
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        // The shape is a disc of radius 20 (20 * 20 = 400) whose centre moves 4 pixels a frame,
        // from x = 20 to x = 80 in frame 15, so it stays inside both widths used below.
        bool shape = (x - 4 * k - 20) * (x - 4 * k - 20) + (y - h / 2) * (y - h / 2) < 400;
        // The ground is 8 x 8 squares in colours 40 to 43: the pixel (16, 8) gets 40 + (2 + 1) % 4
        // = 43. The disc changes colour with each frame, from 200 to 207 and round again.
        p.pixels.push_back(static_cast<uint8_t>(shape ? 200 + k % 8 : 40 + (x / 8 + y / 8) % 4));
      }
    // Only the first frame carries a palette; the later ones hold pixels alone.
    out.push_back({p, k == 0 ? std::optional(tools::BasePalette()) : std::nullopt});
  }
  return tools::BuildFlc(out);
}

// Owns the three loaded blocks, which stay in memory for all the benchmarks and are released with
// FreeFile.
struct Player {
  std::filesystem::path folder;
  uint8_t* picture = nullptr;
  uint8_t* animation = nullptr;
  uint8_t* small = nullptr;

  Player() {
    folder = SetUpBenchScreens("kvbench-flc");
    picture = tools::LoadedBlock(tools::BuildFlc({{tools::StatusFramePicture(), tools::BasePalette()}}));
    animation = tools::LoadedBlock(Animation(140, 140, 16));
    small = tools::LoadedBlock(Animation(160, 120, 16));
  }
  ~Player() {
    FreeFile(picture);
    FreeFile(animation);
    FreeFile(small);
    FreeScreenBuffers();
    FreePalettes();
    std::filesystem::remove_all(folder);
  }
};

// Built on first use, outside the timed loops, and destroyed at program exit.
Player& Shared() {
  static Player player;
  return player;
}

void BM_StartFullScreenPicture(benchmark::State& state) {
  Player& p = Shared();
  for (auto _ : state) {
    // Nothing is presented here, so the update list is emptied by hand to keep it from growing
    // with each pass.
    EmptyRegnList(UpdateList);
    StartFlc(p.picture, 0, 0, 0, -1, nullptr);
  }
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

void DecodeFrames(benchmark::State& state, uint8_t* data, int32_t x, int32_t y, int32_t flags) {
  // Starting is left untimed. It must come before the loop, because DecodeFlcFrames gets only the
  // block and carries on with the animation started from it.
  StartFlc(data, x, y, flags, -1, nullptr);
  for (auto _ : state) {
    EmptyRegnList(UpdateList);
    DecodeFlcFrames(data, 1);
  }
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

// At 140 x 140 the picture ends at x = 794 and y = 594.
void BM_DecodeViewWindowFrame(benchmark::State& state) { DecodeFrames(state, Shared().animation, 654, 454, 0); }
void BM_DecodeDoubledFrame(benchmark::State& state) { DecodeFrames(state, Shared().small, -1, -1, kFlcDoubled); }

BENCHMARK(BM_StartFullScreenPicture);
BENCHMARK(BM_DecodeViewWindowFrame);
BENCHMARK(BM_DecodeDoubledFrame);

}  // namespace
