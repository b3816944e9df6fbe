// The fonts' palettes: sixteen ramps of sixteen entries (platform/fonts.h), each the face colour
// at its first entry and then from its outline colour up to the face colour.
#include "platform/fonts.h"
#include "tools/gen_palettes.h"

namespace tools {
namespace {

struct Ink {
  uint8_t r, g, b;
};

// Face colours by ramp. The game names 0x00 black, 0x10 and 0x30 the menu captions (0x30 also
// the pop-up texts), 0x20/0x40/0x60/0x80/0xA0 the teams' colours, 0x50 warnings and flashing,
// 0x70 titles, 0x90 white and 0xB0 figures.
constexpr Ink kFaces[kTextRampCount] = {
    {0, 0, 0},       {226, 216, 190}, {206, 126, 236}, {255, 212, 72},
    {96, 224, 96},   {255, 72, 60},   {240, 64, 52},   {255, 172, 44},
    {96, 156, 255},  {255, 255, 255}, {250, 236, 64},  {144, 226, 255},
    {172, 172, 172}, {64, 204, 204},  {255, 142, 44},  {255, 132, 192},
};
// Black text is outlined in light grey, the others in a near-black of their own hue.
constexpr Ink kBlackOutline = {176, 176, 176};
constexpr double kOutlineShade = 0.12;

uint8_t Mix(uint8_t from, uint8_t to, double t) {
  return static_cast<uint8_t>(from + (to - from) * t + 0.5);
}

}  // namespace

Palette TextPalette() {
  Palette p{};
  for (int ramp = 0; ramp < kTextRampCount; ++ramp) {
    const Ink face = kFaces[ramp];
    const Ink outline = ramp == 0
                            ? kBlackOutline
                            : Ink{Mix(0, face.r, kOutlineShade), Mix(0, face.g, kOutlineShade),
                                  Mix(0, face.b, kOutlineShade)};
    for (int k = 0; k < kTextRampSize; ++k) {
      double t = k == 0 ? 1.0 : double(k - kTextRampOutline) / (kTextRampFace - kTextRampOutline);
      size_t at = 3 * static_cast<size_t>(ramp * kTextRampSize + k);
      p[at] = Mix(outline.r, face.r, t);
      p[at + 1] = Mix(outline.g, face.g, t);
      p[at + 2] = Mix(outline.b, face.b, t);
    }
  }
  return p;
}

}  // namespace tools
