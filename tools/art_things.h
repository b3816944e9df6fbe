// Things on the map drawn by name: trees, plants, garden and street furniture, vehicles, heaps
// and small buildings, each on a footprint of tiles, with its shadow. The name picks the kind of
// drawing and its colours; a season shifts the foliage.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/art_inks.h"
#include "tools/spr_writer.h"

namespace tools {

enum class Season { kSummer, kAutumn, kSpring, kGrey };

struct Thing {
  SpriteImage image;   // anchored at the footprint's front corner
  SpriteImage shadow;  // the same anchor; nonzero pixels are shadow
};

Thing DrawThing(std::string_view name, int32_t w, int32_t d, const Inks& inks, Season season = Season::kSummer);

}  // namespace tools
