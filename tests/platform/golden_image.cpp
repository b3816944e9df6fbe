/*
 * Turns a part of the work buffer into 8-bit RGB and compares it byte for byte with a stored PNG.
 * The pixels are written as a PPM, which ImageMagick's convert turns into a PNG when a golden is
 * renewed or a mismatch is kept. For the comparison, convert unpacks the golden into raw RGB with
 * the same layout as the image.
 */
#include "tests/platform/golden_image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/display.h"
#include "platform/screen_buffers.h"
#include "tests/support/run_program.h"

namespace testsupport {
namespace {

// The top bits are repeated in the freed low bits, so full scale stays full: the 5-bit value 31
// gives 248 | 7 = 255, and 16 gives 128 | 4 = 132. `bits` must be from 4 to 8, or a shift count
// turns negative.
uint8_t Widen(uint32_t v, int bits) {
  return static_cast<uint8_t>((v << (8 - bits)) | (v >> (2 * bits - 8)));
}

bool WritePpm(const RgbImage& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.w << " " << image.h << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.rgb.data()),
            static_cast<std::streamsize>(image.rgb.size()));
  return static_cast<bool>(out);
}

bool Convert(const std::string& from, const std::string& to) {
  // The echo runs after a successful convert, so its word stands in for the exit status.
  return RunProgram({"/bin/sh", "-c", "convert '" + from + "' '" + to + "' && echo ok"}, {}, "")
             .output == "ok\n";
}

}  // namespace

RgbImage WorkBufferImage(int32_t x, int32_t y, int32_t w, int32_t h) {
  RgbImage image{w, h, {}};
  image.rgb.reserve(static_cast<size_t>(w) * h * 3);
  for (int32_t row = y; row < y + h; ++row)
    for (int32_t col = x; col < x + w; ++col) {
      uint16_t p = WorkBuffer[row * kScreenWidth + col];
      // Format 2 has six green bits, which puts red at bit 11; otherwise each channel has five and
      // red starts at bit 10.
      if (PixelFormat == 2) {
        image.rgb.insert(image.rgb.end(),
                         {Widen(p >> 11, 5), Widen(p >> 5 & 63, 6), Widen(p & 31, 5)});
      } else {
        image.rgb.insert(image.rgb.end(),
                         {Widen(p >> 10 & 31, 5), Widen(p >> 5 & 31, 5), Widen(p & 31, 5)});
      }
    }
  return image;
}

bool HaveImageMagick() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

std::string CompareWithGolden(const RgbImage& image, const std::string& name, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path golden = fs::path(KV_SOURCE_DIR) / folder / (name + ".png");
  const fs::path outputs = fs::path(KV_BIN_DIR).parent_path() / "golden-actual";
  fs::create_directories(outputs);
  const std::string ppm = (outputs / (name + ".ppm")).string();
  if (!WritePpm(image, ppm)) return "cannot write " + ppm;

  if (std::getenv("KV_UPDATE_GOLDEN")) {
    fs::create_directories(golden.parent_path());
    return Convert(ppm, golden.string()) ? "" : "cannot write " + golden.string();
  }
  if (!fs::exists(golden)) return "no golden " + golden.string() + " (run with KV_UPDATE_GOLDEN=1)";
  ProgramRun read =
      RunProgram({"/bin/sh", "-c", "convert '" + golden.string() + "' -depth 8 rgb:-"}, {}, "");
  std::string want = read.output;
  std::string got(image.rgb.begin(), image.rgb.end());
  if (want == got) {
    fs::remove(ppm);
    return "";
  }
  const std::string kept = (outputs / (name + ".png")).string();
  Convert(ppm, kept);
  fs::remove(ppm);
  if (want.size() != got.size())
    return "golden " + golden.string() + " has another size; this run's image is " + kept;
  size_t differing = 0;
  // The sizes are equal here, and a pixel counts once however many of its channels differ.
  for (size_t i = 0; i < want.size(); i += 3) differing += want.compare(i, 3, got, i, 3) != 0;
  return std::to_string(differing) + " pixels differ from " + golden.string() +
         "; this run's image is " + kept;
}

}  // namespace testsupport
