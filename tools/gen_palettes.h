// The palette files of the game (plain files in palettes/): an 8-byte header, then 256 RGB
// triples. Every palette shares one layout of colours that art generators pick from:
//   0          black
//   1 - 15     the interface's basic colours (kUi...)
//   16 - 31    a grey ramp from black to white
//   32 - 255   fourteen ramps of 16 shades, dark to light, one hue each (RampIndex)
// The sprite palette carries the five team colours at the teams' indexes (platform/palettes.h);
// the character and headquarters palettes carry their team's colour in one ramp. The fonts'
// palettes have a layout of their own (TextPalette).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/dataset.h"

namespace tools {

using Palette = std::array<uint8_t, 768>;

enum UiColour : uint8_t {
  kUiBlack = 0, kUiPanel, kUiBar, kUiPaper, kUiRed, kUiGreen, kUiBlue, kUiYellow, kUiPurple,
  kUiGrey, kUiLightGrey, kUiOrange, kUiBrown, kUiTeal, kUiMagenta, kUiWhite,
};
constexpr int kGreyRampStart = 16;
constexpr int kRampStart = 32;
constexpr int kRampCount = 14;
constexpr int kRampShades = 16;
// The ramp that carries the team colour in the character and headquarters palettes.
constexpr int kTeamRamp = kRampCount - 1;

constexpr uint8_t RampIndex(int ramp, int shade) {
  return static_cast<uint8_t>(kRampStart + ramp * kRampShades + shade);
}

// The shared layout.
Palette BasePalette();
// The fonts' palettes: ramps of text colours (platform/fonts.h).
Palette TextPalette();
// Team t's colour i (t 0 the Council to 4 Yellow, i 0 to 4), as the sprite palette holds it.
std::array<uint8_t, 3> TeamColour(int team, int shade);
// The whole file of a palette.
Bytes PaletteFile(const Palette& palette);

void BuildPalettes(DataSet& set);
bool CheckPalettes(std::string& why);

}  // namespace tools
