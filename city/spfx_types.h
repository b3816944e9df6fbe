// The map-object table: every special object a map file can place (trees, fences, signs, markers),
// by its code in the map file.
#pragma once

#include <cstdint>

struct SpfxType {
  int32_t code = 0;  // the number used in map files; -1 for the dummy row 0
  int32_t width = 0;  // in tiles
  int32_t depth = 0;
  int32_t keptOnBorder = 0;
  int32_t sprite = 0;
  int32_t sprite2 = 0;
  int32_t kind = 0;
  int32_t houseType = 0;  // house markers
  int32_t mapSprite = 0;  // shown in the map
};

// Ended by a row whose code is 0.
extern const SpfxType SpfxTypes[];
