// FLC animation files: pictures of palette indexes coded into frames of the published format.
// The first frame carries the palette and the picture as a byte run (or a plain copy); every
// later frame is a word-oriented delta from the one before (or a byte run where a delta cannot
// say it); the ring frame behind the last turns
// it back into the first. A background picture is a one-frame file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/bytes.h"

namespace tools {

struct FlcPicture {
  int32_t w = 0, h = 0;
  std::vector<uint8_t> pixels;

  uint8_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

struct FlcFrame {
  FlcPicture picture;
  // A palette that takes effect with this frame (the first frame must have one).
  std::optional<std::array<uint8_t, 768>> palette;
};

struct FlcOptions {
  bool copyFirst = false;      // the first picture as a plain copy instead of a byte run
  bool colour64 = false;       // palettes in 64-level colour chunks (read as 8-bit all the same)
  bool prefixChunk = false;    // a prefix chunk between the header and the first frame
  bool postageStamp = false;   // a postage stamp in the first frame
  uint32_t speedMs = 70;
};

// The whole file; every frame's picture must have the first one's size.
Bytes BuildFlc(const std::vector<FlcFrame>& frames, const FlcOptions& options = {});

// Single chunks (6-byte chunk header included, padded to an even size), and a frame around them.
Bytes FlcPaletteChunk(const std::array<uint8_t, 768>& palette, bool colour64 = false);
Bytes FlcByteRunChunk(const FlcPicture& picture);
Bytes FlcCopyChunk(const FlcPicture& picture);
// The word-oriented delta; empty when nothing changed, nullopt when a row of odd width changed in
// its first and its last pixel, which pairs of pixels cannot both reach (a byte run serves then).
// It never uses the last-pixel word, which decoders place differently.
std::optional<Bytes> FlcDeltaChunk(const FlcPicture& before, const FlcPicture& after);
Bytes FlcChunk(uint16_t type, const Bytes& body);
Bytes FlcFrameBytes(const std::vector<Bytes>& chunks);

}  // namespace tools
