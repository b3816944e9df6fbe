// Golden images: a part of the work buffer as 8-bit RGB, compared with a PNG kept under a golden
// folder of the tests (tests/platform/golden/ unless named; read through ImageMagick). Run with KV_UPDATE_GOLDEN=1 to write the
// goldens afresh; a mismatching image is kept as <build>/golden-actual/<name>.png to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct RgbImage {
  int32_t w = 0, h = 0;
  std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a pixel
};

// The work buffer's rectangle, each channel widened to 8 bits.
RgbImage WorkBufferImage(int32_t x, int32_t y, int32_t w, int32_t h);

bool HaveImageMagick();

// "" when the image equals <folder>/<name>.png (or the golden was just written), else what differs.
std::string CompareWithGolden(const RgbImage& image, const std::string& name,
                              const std::string& folder = "tests/platform/golden");

}  // namespace testsupport
