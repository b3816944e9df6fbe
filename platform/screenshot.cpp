/*
 * Saves 16-bit pixels as numbered 24-bit bitmaps in SaveDir. Both entry points pick a first pixel
 * and a pitch, WriteScreenshot names and opens the file, and WriteBitmap converts and writes the
 * rows. Every attempt advances ScreenshotCounter, even one that writes no file, so numbers can be
 * skipped.
 */
#include "platform/screenshot.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "host/paths.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/screen_buffers.h"

int32_t ScreenshotCounter = 0;

namespace {

constexpr uint32_t kHeaderSize = 54;

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

// Converts one pixel of the display's layout into blue, green, red.
void ToBgr(uint16_t p, uint8_t* out) {
  // Layout 2 has six green bits and layout 1 five, hence the different masks and factors: full
  // green gives 63 * 4 = 252 or 31 * 8 = 248.
  if (PixelFormat == 2) {
    out[0] = static_cast<uint8_t>((p & 31) * 8);
    out[1] = static_cast<uint8_t>(((p >> 5) & 63) * 4);
    out[2] = static_cast<uint8_t>((p >> 11) * 8);
  } else if (PixelFormat == 1) {
    out[0] = static_cast<uint8_t>((p & 31) * 8);
    out[1] = static_cast<uint8_t>(((p >> 5) & 31) * 8);
    out[2] = static_cast<uint8_t>(((p >> 10) & 31) * 8);
  } else {
    out[0] = out[1] = out[2] = 0;
  }
}

// Writes the next numbered screenshot file.
void WriteScreenshot(const uint16_t* pixels, int32_t pitch, int32_t width, int32_t height) {
  char name[kDirSize + 32];
  std::snprintf(name, sizeof name, "%s\\PIC%05i.BMP", SaveDir, ScreenshotCounter);
  ++ScreenshotCounter;
  if (width <= 0 || height <= 0 || width > kScreenWidth) return;
  std::FILE* f = host::OpenFile(name, "wb");
  if (!f) return;
  WriteBitmap(f, pixels, pitch, width, height);
  std::fclose(f);
}

}  // namespace

bool WriteBitmap(std::FILE* f, const uint16_t* pixels, int32_t pitch, int32_t width,
                 int32_t height) {
  if (width <= 0 || height <= 0) return false;
  // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const uint32_t rowSize = (3 * static_cast<uint32_t>(width) + 3) & ~3u;
  // The bytes not set below stay 0, which in the compression field means uncompressed.
  uint8_t header[kHeaderSize] = {'B', 'M'};
  Put32(header + 2, kHeaderSize + rowSize * static_cast<uint32_t>(height));
  Put32(header + 10, kHeaderSize);
  Put32(header + 14, 40);
  Put32(header + 18, static_cast<uint32_t>(width));
  Put32(header + 22, static_cast<uint32_t>(height));
  Put16(header + 26, 1);
  Put16(header + 28, 24);
  bool ok = std::fwrite(header, 1, kHeaderSize, f) == kHeaderSize;

  std::vector<uint8_t> row(rowSize);
  // A positive height in the header means the bottom row comes first.
  for (int32_t y = height - 1; y >= 0 && ok; --y) {
    std::fill(row.begin(), row.end(), 0);
    const uint16_t* src = pixels + static_cast<ptrdiff_t>(y) * pitch;
    for (int32_t x = 0; x < width; ++x) ToBgr(src[x], row.data() + 3 * x);
    ok = std::fwrite(row.data(), 1, rowSize, f) == rowSize;
  }
  return ok;
}

void Screenshot() {
  LockScreen();
  if (ScreenBase) {
    WriteScreenshot(ScreenBase, ScreenPitchPixels, kScreenWidth, kScreenHeight);
  } else {
    ++ScreenshotCounter;
  }
  UnlockScreen();
}

void ScreenshotView() {
  if (!WorkBuffer) {
    ++ScreenshotCounter;
    return;
  }
  // Starts at the view's top left pixel; the pitch stays that of the whole buffer, however narrow
  // the view.
  WriteScreenshot(WorkBuffer + static_cast<ptrdiff_t>(ViewRect.y) * kScreenWidth + ViewRect.x,
                  kScreenWidth, ViewRect.width, ViewRect.height);
}
