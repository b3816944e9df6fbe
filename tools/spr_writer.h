// Sprite and shadow bank files (.SPR, .SHD): frames as images of palette indexes, coded as the
// frame map says for their bank, and the bank file around them. Also the reverse, for checks.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/frame_map.h"
#include "tools/bytes.h"

namespace tools {

// A frame's picture: w x h palette indexes (0 transparent; in a shadow, nonzero is shadow), and
// the offset of its top-left pixel from the anchor.
struct SpriteImage {
  int32_t dx = 0, dy = 0;
  int32_t w = 0, h = 0;
  std::vector<uint8_t> pixels;

  uint8_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

// The 8-byte header and the coded rows of one frame. Runs longer than 255 are split; a glyph
// frame is at most 32 wide.
Bytes EncodeFrame(const SpriteImage& image, FrameCoding coding);
// Decodes a coded frame (header included) back into its image; false when it does not fit in
// `size` bytes.
bool DecodeFrame(const uint8_t* frame, size_t size, FrameCoding coding, SpriteImage& out);

// A bank file: frames by number (missing numbers get offset 0) and an optional palette.
class SpriteBankWriter {
 public:
  SpriteBankWriter(int32_t slot, bool shadow) : slot_(slot), shadow_(shadow) {}
  void Set(int32_t frame, SpriteImage image) { frames_[frame] = std::move(image); }
  void SetPalette(const std::array<uint8_t, 768>& palette) { palette_ = palette; }
  bool Has(int32_t frame) const { return frames_.count(frame) != 0; }
  const std::map<int32_t, SpriteImage>& Frames() const { return frames_; }
  int32_t slot() const { return slot_; }
  bool shadow() const { return shadow_; }
  // The file; its frame count is the highest frame number + 1.
  Bytes Build() const;

 private:
  int32_t slot_;
  bool shadow_;
  std::map<int32_t, SpriteImage> frames_;
  std::optional<std::array<uint8_t, 768>> palette_;
};

}  // namespace tools
