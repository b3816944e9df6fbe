// Turning the game's 16-bit pixels into the 32-bit ones of windows and textures. Internal to the
// host.
#pragma once

#include <cstdint>

namespace host {

// One row of 5-6-5 (or 5-5-5) pixels as 0xFFRRGGBB, each channel widened by repeating its top bits.
void WidenRow(const uint16_t* from, uint32_t* to, int count, bool is555);

}  // namespace host
