// Outline fonts rendered into pixel glyphs at build time, for the game's bitmap fonts: one face at
// one pixel size, hinted, rendered either as 1-bit masks or as 8-bit coverage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tools {

// Where the build machine's DejaVu faces are installed (Debian's fonts-dejavu-core).
inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

struct GlyphBitmap {
  int32_t left = 0;  // ink's left edge from the pen
  int32_t top = 0;   // ink's top row above the baseline
  int32_t w = 0, h = 0;
  int32_t advance = 0;            // whole pixels the pen moves on
  std::vector<uint8_t> coverage;  // w x h, 0 to 255 (a 1-bit render gives 0 or 255)

  uint8_t At(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? coverage[static_cast<size_t>(y) * w + x] : 0;
  }
};

class GlyphRaster {
 public:
  // Opens `file` at `pixelSize` pixels to the em; throws std::runtime_error when the face cannot
  // be opened or sized.
  GlyphRaster(const std::string& file, int32_t pixelSize, bool mono);
  ~GlyphRaster();
  GlyphRaster(const GlyphRaster&) = delete;
  GlyphRaster& operator=(const GlyphRaster&) = delete;

  bool Has(char32_t c) const;
  // Renders one character; throws when the face has no glyph for it.
  GlyphBitmap Render(char32_t c) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  bool mono_;
};

}  // namespace tools
