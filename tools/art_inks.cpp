/*
 * Turns a hue and shade into a palette index that suits the family an image is drawn through. In
 * the sprite family plain colours steer round the places used for team colours, while team colour
 * itself uses Green's places; elsewhere team colour comes from a ramp of its own. Shades are
 * clamped rather than refused. CheckSpriteInks tests finished images against the same reserved
 * places.
 */
#include "tools/art_inks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/balance.h"
#include "platform/palettes.h"
#include "tools/gen_palettes.h"

namespace tools {

bool ReservedSpriteIndex(uint8_t index) {
  for (int team = 0; team < kTeamCount; ++team) {
    if (team == kGreenTeam) continue;
    for (int i = 0; i < kTeamColourCount; ++i)
      if (kTeamColourIndexes[team][i] == index) return true;
  }
  return false;
}

namespace {
bool GreenIndex(uint8_t index) {
  for (int i = 0; i < kTeamColourCount; ++i)
    if (kTeamColourIndexes[kGreenTeam][i] == index) return true;
  return false;
}
}  // namespace

uint8_t Inks::Ramp(int hue, int shade) const {
  shade = std::clamp(shade, 0, kRampShades - 1);
  // In the team palettes the last ramp is the team's own: plain colours keep off it.
  if (family_ == InkFamily::kTeamRamp && hue == kTeamRamp) hue = kTeamRamp - 1;
  if (family_ != InkFamily::kSprite) return RampIndex(hue, shade);
  // Searches outward from the wanted shade, the darker side first: shade 5 tries 5, 4, 6, 3, 7 and
  // so on. A ramp with no free place falls back to grey.
  for (int d = 0; d < kRampShades; ++d)
    for (int s : {shade - d, shade + d}) {
      if (s < 0 || s >= kRampShades) continue;
      uint8_t index = RampIndex(hue, s);
      if (!ReservedSpriteIndex(index) && !GreenIndex(index)) return index;
    }
  return Grey(shade);
}

uint8_t Inks::Grey(int shade) const {
  return static_cast<uint8_t>(kGreyRampStart + std::clamp(shade, 0, 15));
}

uint8_t Inks::Team(int shade) const {
  shade = std::clamp(shade, 0, 4);
  if (family_ == InkFamily::kSprite) {
    // Green's places from dark to light.
    const int order[5] = {2, 1, 0, 3, 4};
    return kTeamColourIndexes[kGreenTeam][order[shade]];
  }
  // Five spread-out shades of the ramp stand for the five team shades, so team shade 2 becomes
  // ramp shade 8.
  const int shades[5] = {3, 5, 8, 11, 13};
  return RampIndex(kTeamRamp, shades[shade]);
}

void CheckSpriteInks(const SpriteImage& image, const char* what) {
  // Index 0 is transparent and skipped; the first reserved index found ends the check with an
  // exception.
  for (uint8_t p : image.pixels)
    if (p && ReservedSpriteIndex(p))
      throw std::logic_error(std::string(what) + " uses the team colour place " + std::to_string(p));
}

}  // namespace tools
