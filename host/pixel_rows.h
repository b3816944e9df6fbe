// Turning the game's 16-bit pixels into the 32-bit ones of windows and textures, and copying rows
// of them so that only what changed is widened again. Internal to the host.
#pragma once

#include <cstdint>

namespace host {

// Pixels are compared and reported changed in blocks of this many, counted from a row's start.
constexpr int kChangeBlock = 16;
// The longest row CopyChangedPixels takes: one bit for each of its blocks.
constexpr int kChangeRowPixels = 64 * kChangeBlock;

// One row of 5-6-5 (or 5-5-5) pixels as 0xFFRRGGBB, each channel widened by repeating its top bits.
void WidenRow(const uint16_t* from, uint32_t* to, int count, bool is555);

// Copies pixels [x0, x1) of a row of at most kChangeRowPixels from `from` to `to`, which point at
// pixel x0, and returns a bit for each block of the row where they differed; pixels that were the
// same are not written. With `wide`, which also points at pixel x0, the blocks that differed are
// widened into it as well.
uint64_t CopyChangedPixels(const uint16_t* from, uint16_t* to, uint32_t* wide, int x0, int x1,
                           bool is555);

}  // namespace host
