// Set-up shared by the benchmarks that draw: a temporary game folder holding the generated
// palettes, the 5-6-5 pixel layout and the screen buffers; and a test picture with transparent
// margins and holes, as people and houses have.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/screen_buffers.h"
#include "tools/dataset.h"
#include "tools/gen_palettes.h"
#include "platform/sprites.h"
#include "tools/loaded_block.h"
#include "tools/spr_writer.h"

inline std::filesystem::path SetUpBenchScreens(const char* name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  tools::DataSet set;
  tools::BuildPalettes(set);
  std::string why;
  if (!tools::WriteDataSet(set, folder.string(), why)) std::fprintf(stderr, "%s\n", why.c_str());
  host::SetGameFolder(folder.string());
  std::snprintf(PaletteDir, sizeof PaletteDir, "c:\\palettes\\");
  gcDetectPixelFormat(0xF800, 0x07E0);
  AllocScreenBuffers();
  return folder;
}

inline tools::SpriteImage BenchFigure(int32_t w, int32_t h, int32_t dx, int32_t dy) {
  tools::SpriteImage image{dx, dy, w, h, {}};
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      int32_t edge = (y * 7 / h) % 3;
      bool inside = x >= edge && x < w - edge && !(y % 9 == 4 && x % 5 == 2);
      image.pixels.push_back(inside ? static_cast<uint8_t>(32 + (x + y) % 200) : 0);
    }
  return image;
}

// A person-sized figure in bank `figureSlot` and its shadow in `shadowSlot`, frame 0 of each.
inline void RegisterWalkerBanks(int32_t figureSlot, int32_t shadowSlot) {
  tools::SpriteBankWriter sprites(figureSlot, false);
  sprites.Set(0, BenchFigure(16, 32, -8, -31));
  RegisterSpriteBank(tools::LoadedBlock(sprites.Build()), SpriteId(figureSlot, 0), 0, 70, -1, -1);
  tools::SpriteBankWriter shadows(shadowSlot, true);
  shadows.Set(0, BenchFigure(16, 6, -6, -4));
  RegisterSpriteBank(tools::LoadedBlock(shadows.Build()), SpriteId(shadowSlot, 0), 1, 70, -1, -1);
}
