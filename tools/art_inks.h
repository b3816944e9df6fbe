// The colours the generated art may use, by the palette family a bank is drawn through. Every
// palette shares the layout of tools/gen_palettes.h. In the sprite family the teams' colour places
// are taken: art uses Green's five places for team colour and avoids the others. The characters'
// and the headquarters' palettes carry the team colour in the last ramp.
#pragma once

#include <cstdint>

#include "tools/spr_writer.h"

namespace tools {

enum class InkFamily {
  kSprite,  // SPRITE1.COL and its team tables
  kTeamRamp,  // the characters' and headquarters' palettes
  kOwn,     // a bank's own palette (the shared layout)
  kPointer,  // MICE.COL
};

// Ramps of the layout by hue.
enum Hue : int {
  kHueRed, kHueOrange, kHueGold, kHueLime, kHueGreen, kHueLeaf, kHueSea, kHueCyan, kHueSky,
  kHueBlue, kHueIndigo, kHuePurple, kHueMagenta, kHueRose,
};

class Inks {
 public:
  explicit Inks(InkFamily family) : family_(family) {}
  InkFamily family() const { return family_; }
  // Shade 0 (dark) to 15 (light) of a hue; in the sprite family the nearest free shade.
  uint8_t Ramp(int hue, int shade) const;
  // Shade 0 (black) to 15 (white) of the grey ramp.
  uint8_t Grey(int shade) const;
  // The team colour, shade 0 (dark) to 4 (light); the kOwn family has none and gives rose.
  uint8_t Team(int shade) const;

 private:
  InkFamily family_;
};

// True when the index is a team's colour place of the sprite palette other than Green's.
bool ReservedSpriteIndex(uint8_t index);
// Throws when an image of the sprite family uses a reserved place.
void CheckSpriteInks(const SpriteImage& image, const char* what);

}  // namespace tools
