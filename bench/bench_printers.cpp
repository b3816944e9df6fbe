// The sprite and tile printers: frames of a person and a house in each printing mode, a house
// composite with its shadow, and map tiles, into screen buffers made in memory.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "platform/clip_window.h"
#include "tools/dataset.h"
#include "tools/gen_palettes.h"
#include "tools/spr_writer.h"
#include "tools/loaded_block.h"

namespace {

// Prints generated figures and tiles in loops, most of them moving the target each iteration. One
// Printers object, built on first use, fills the sprite slots, the composite table and the tile
// globals, and the benchmarks share it. Most sprite benchmarks go through Print, which sets the
// clip window and WritePriority for its run and resets both afterwards, because they are globals
// the next benchmark inherits.
constexpr int32_t kSlot = 20, kShadowSlot = 21;

struct Printers {
  std::filesystem::path folder;
  std::vector<uint8_t> tiles;
  // The shadow is listed before the house, and the entry with id -1 ends the list.
  // CompositeSprites[1] holds pointers to this array and to box, so the object must stay where it
  // was built.
  CompositePart house[3] = {{SpriteId(kShadowSlot, 1), 0, 0, 0}, {SpriteId(kSlot, 1), 0, 0, 0}, {-1, 0, 0, 0}};
  CompositeBox box = {-1, -1, -1, -1};

  Printers() {
    folder = SetUpBenchScreens("kvbench-printers");
    EmptySpriteSlots();
    tools::SpriteBankWriter sprites(kSlot, false);
    sprites.Set(0, BenchFigure(16, 32, -8, -31));    // a person
    // -80 is half the width and -127 one less than the height, so a print at (100, 140) covers
    // columns 20 to 179 and rows 13 to 140.
    sprites.Set(1, BenchFigure(160, 128, -80, -127));  // a house
    RegisterSpriteBank(tools::LoadedBlock(sprites.Build()), SpriteId(kSlot, 0), 0, 100, -1, -1);
    tools::SpriteBankWriter shadows(kShadowSlot, true);
    shadows.Set(0, BenchFigure(16, 6, -6, -4));
    shadows.Set(1, BenchFigure(180, 90, -80, -90));
    RegisterSpriteBank(tools::LoadedBlock(shadows.Build()), SpriteId(kShadowSlot, 0), 1, 100, -1, -1);
    CompositeSprites[1] = {house, &box};
    ComputeCompositeBounds();
    tiles.resize(4 * kTileBytes);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<uint8_t>(i * 13);
    TileGraphics = tiles.data();
    TileCount = 4;
    TilePalette = PaletteTable(3);
    RestoreRecording = 0;
    DrawDepth = 200;
  }
  ~Printers() {
    FreeSpriteSlots();
    FreeScreenBuffers();
    FreePalettes();
    std::filesystem::remove_all(folder);
  }
};

// Built on the first call rather than at program start, so main has installed its hooks by then.
Printers& Shared() {
  static Printers printers;
  return printers;
}

void Print(benchmark::State& state, int32_t id, bool toMap, bool write) {
  Shared();
  SetClipWindow(0, 0, toMap ? kMapBufferWidth : kScreenWidth, toMap ? kMapBufferHeight : kScreenHeight, toMap);
  WritePriority = write;
  int32_t k = 0;
  for (auto _ : state) {
    // 37 shares no factor with 600, nor 23 with 280, so a long run reaches every x from 100 to 699
    // and every y from 140 to 419; k = 17 gives (129, 251).
    REGN* r = PrintSprite(id, 100 + (k * 37) % 600, 140 + (k * 23) % 280);
    benchmark::DoNotOptimize(r);
    ++k;
  }
  WritePriority = 0;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

void BM_PrintPerson(benchmark::State& state) { Print(state, SpriteId(kSlot, 0), false, false); }
void BM_PrintPersonMirrored(benchmark::State& state) {
  Print(state, static_cast<int32_t>(SpriteId(kSlot, 0) | kPrintMirror), false, false);
}
void BM_PrintPersonNoDepthTest(benchmark::State& state) {
  Print(state, static_cast<int32_t>(SpriteId(kSlot, 0) | kPrintNoDepthTest), false, false);
}
void BM_PrintHouseIntoTheMap(benchmark::State& state) { Print(state, SpriteId(kSlot, 1), true, true); }
void BM_PrintHouseComposite(benchmark::State& state) { Print(state, CompositeId(1), true, true); }
void BM_PrintShadow(benchmark::State& state) { Print(state, SpriteId(kShadowSlot, 1), false, false); }

void BM_PrintHalfClipped(benchmark::State& state) {
  Shared();
  // The window ends at x 400 and the house spans 320 to 479, so half of its 160 columns are cut
  // off.
  SetClipWindow(0, 32, 400, 416, 0);
  for (auto _ : state) benchmark::DoNotOptimize(PrintSprite(SpriteId(kSlot, 1), 400, 200));
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

void BM_PrintTile(benchmark::State& state) {
  Shared();
  int32_t k = 0;
  for (auto _ : state) {
    // k & 3 stays within the four tiles set up. x repeats after 25 steps and y after 75, which
    // makes 75 positions.
    PrintTile(16 + (k * 32) % 800, (k * 8) % 600, k & 3);
    ++k;
  }
  benchmark::DoNotOptimize(MapBuffer[0]);
}

void BM_PrintTileMasked(benchmark::State& state) {
  Shared();
  int32_t k = 0;
  for (auto _ : state) {
    PrintTileMasked(16 + (k * 32) % 760, 32 + (k * 8) % 400, k & 3);
    ++k;
  }
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

BENCHMARK(BM_PrintPerson);
BENCHMARK(BM_PrintPersonMirrored);
BENCHMARK(BM_PrintPersonNoDepthTest);
BENCHMARK(BM_PrintHouseIntoTheMap);
BENCHMARK(BM_PrintHouseComposite);
BENCHMARK(BM_PrintShadow);
BENCHMARK(BM_PrintHalfClipped);
BENCHMARK(BM_PrintTile);
BENCHMARK(BM_PrintTileMasked);

}  // namespace
