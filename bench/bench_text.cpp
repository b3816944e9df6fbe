// Printing and measuring text in the generated fonts, and the boxes and pixel effects the screens
// draw around it, into screen buffers made in memory.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/paths.h"
#include "screens/boxes.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/pixel_effects.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "app/startup.h"
#include "app/startup_internal.h"
#include "platform/text_print.h"
#include "tools/dataset.h"
#include "tools/gen_palettes.h"
#include "tools/gen_sprites_internal.h"
#include "tools/loaded_block.h"

namespace {

// A panel paragraph: six lines of about fifty characters with colour changes.
const char kParagraph[] =
    "The rent of this house is due in 12 days.\xC0"
    "Tenants: \xC2\x50"
    "Mr and Mrs Baker\xC4 with 3 children\xC0"
    "Stress level: rising, repairs are needed soon.\xC0"
    "Condition 78%   Strength 64%   Value $12,400\xC0"
    "\xC6"
    "Centred line of the house card\xC0"
    "Last event: the tenants paid $1,250 on time.";

// Owns what the runs in this file share: the game folder, two fonts and the sine table. The
// globals SineTable and CurrentFont can point into this object, so its members have to stay in
// place while the benchmarks run.
struct TextBench {
  std::filesystem::path folder;
  Font fonts[2] = {};
  std::vector<int16_t> sines = std::vector<int16_t>(kSineEntries);

  // SetUpBenchScreens comes first because it selects the game folder and allocates the screen
  // buffers. The sprite slots are emptied before the font bank is registered in its slot.
  TextBench() {
    folder = SetUpBenchScreens("kvbench-text");
    EmptySpriteSlots();
    tools::SpriteArt art;
    tools::DrawFontBank(art);
    RegisterSpriteBank(tools::LoadedBlock(art.Banks().front().writer.Build()), SpriteId(kSlotFonts, 0), 0,
                       kSpriteTable, -1, -1);
    for (int32_t k = 0; k < 2; ++k) {
      // Both fonts lie in one sprite bank: font k starts at sprite kGlyphsPerFont * k, so font 0
      // begins at 0 and font 1 directly after its glyphs. Palette and glyph kind come from the
      // same row of kFontBanks.
      FontInit(&fonts[k], SpriteId(kSlotFonts, kGlyphsPerFont * k), kFontBanks[k].palette);
      fonts[k].glyphKind = kFontBanks[k].glyphKind;
    }
    FillSineTable(sines.data());
    SineTable = sines.data();
    TextRight = kScreenWidth;
  }
  ~TextBench() {
    // The globals are cleared because the vector and the fonts they may point at die with this
    // object.
    SineTable = nullptr;
    for (Font& f : fonts) FontFree(&f);
    CurrentFont = nullptr;
    FreeSpriteSlots();
    FreeScreenBuffers();
    FreePalettes();
    std::filesystem::remove_all(folder);
  }
};

// The static is built at the first call, outside the timed loop, and lives until the program
// exits, so all runs share one set of fonts and buffers.
TextBench& Shared() {
  static TextBench bench;
  return bench;
}

// Prints kParagraph with font 0 or 1 under the given background and shadow settings. These are
// globals, so they are set before the loop and the background and shadow are put back after it for
// the next benchmark.
void PrintParagraph(benchmark::State& state, int32_t font, int32_t background, int32_t shadow) {
  TextBench& b = Shared();
  TextBackground = background;
  TextShadow = shadow;
  TextColour = 0x90;
  for (auto _ : state) {
    PrintTextAt(&b.fonts[font], kParagraph, 40, 200);
    // This is the pixel at the print position, x 40 and y 200.
    benchmark::DoNotOptimize(WorkBuffer[200 * kScreenWidth + 40]);
  }
  // The - 1 leaves out the terminating zero of the literal.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (sizeof kParagraph - 1));
  TextBackground = kTextNoBackground;
  TextShadow = 1;
}

void BM_PrintBitGlyphs(benchmark::State& state) { PrintParagraph(state, 0, kTextNoBackground, 0); }
void BM_PrintBitGlyphsShadowed(benchmark::State& state) {
  PrintParagraph(state, 0, kTextNoBackground, 1);
}
void BM_PrintBitGlyphsOnDarkenedCells(benchmark::State& state) {
  PrintParagraph(state, 0, kTextDarken, 1);
}
void BM_PrintColouredGlyphs(benchmark::State& state) {
  PrintParagraph(state, 1, kTextNoBackground, 0);
}
void BM_PrintColouredGlyphsOnCells(benchmark::State& state) { PrintParagraph(state, 1, 3, 0); }

void BM_TextWidth(benchmark::State& state) {
  // TextWidth takes no font argument, so the font to measure with is set here.
  CurrentFont = &Shared().fonts[1];
  for (auto _ : state) benchmark::DoNotOptimize(TextWidth(kParagraph, 0));
}

// The buffer is not refilled between iterations, so each pass works on the result of the one
// before.
void BM_DarkenWholeScreen(benchmark::State& state) {
  Shared();
  for (auto _ : state) DarkenRect(0, 0, kScreenWidth, kScreenHeight);
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

void BM_GreyWholeScreen(benchmark::State& state) {
  Shared();
  for (auto _ : state) GreyRect(0, 0, kScreenWidth, kScreenHeight);
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

void BM_ShadeSweepIcon(benchmark::State& state) {
  Shared();
  int32_t angle = 0;
  for (auto _ : state) {
    ShadeSweep(300, 200, 82, 68, angle, angle & 1);
    // The step of 37 spreads the runs over many angles. Being odd, it also flips angle & 1 until
    // the angle wraps: 0, 37, 74 give 0, 1, 0 as the last argument.
    angle = (angle + 37) % kSweepTurn;
  }
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

void BM_BevelBox(benchmark::State& state) {
  Shared();
  for (auto _ : state) DrawBevelBox(100, 100, 200, 40, kBevelOnly);
  benchmark::DoNotOptimize(WorkBuffer[0]);
}

BENCHMARK(BM_PrintBitGlyphs);
BENCHMARK(BM_PrintBitGlyphsShadowed);
BENCHMARK(BM_PrintBitGlyphsOnDarkenedCells);
BENCHMARK(BM_PrintColouredGlyphs);
BENCHMARK(BM_PrintColouredGlyphsOnCells);
BENCHMARK(BM_TextWidth);
BENCHMARK(BM_DarkenWholeScreen);
BENCHMARK(BM_GreyWholeScreen);
BENCHMARK(BM_ShadeSweepIcon);
BENCHMARK(BM_BevelBox);

}  // namespace
