/*
 * Takes screenshots in two 16-bit pixel layouts and checks the BMP files they leave in savegame. A
 * typical test fills part of the work buffer with a computed pattern, takes a shot and reads the
 * file back, first by byte offsets and then, where ImageMagick is installed, through that
 * independent reader. Both the pattern and the expected colours depend on PixelFormat, so the
 * display has to be open before either is worked out. Full shots follow PresentFrame, while view
 * shots are taken straight from the work buffer.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/screenshot.h"
#include "tests/platform/display_fixture.h"
#include "tests/support/run_program.h"
#include "tools/bytes.h"

namespace {

using host::PixelLayout;

class ScreenshotTest : public testsupport::DisplayTest,
                       public ::testing::WithParamInterface<PixelLayout> {
 protected:
  // The savegame folder must exist before a shot is taken: without it no file is written, as the
  // last test shows.
  void SetUp() override {
    DisplayTest::SetUp();
    OpenDisplay(GetParam());
    OpenBuffers();
    std::filesystem::create_directories(Native("savegame"));
  }
  static uint16_t& Work(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }

  // The 8-bit colour a screenshot gives a pixel of the current layout.
  static std::vector<uint8_t> Rgb(uint16_t p) {
    // Layout 565. Scaling by 8 and 4 leaves the low bits zero, so 0xFFFF becomes 248, 252, 248 and
    // not 255.
    if (PixelFormat == 2)
      return {static_cast<uint8_t>((p >> 11) * 8), static_cast<uint8_t>(((p >> 5) & 63) * 4),
              static_cast<uint8_t>((p & 31) * 8)};
    return {static_cast<uint8_t>(((p >> 10) & 31) * 8), static_cast<uint8_t>(((p >> 5) & 31) * 8),
            static_cast<uint8_t>((p & 31) * 8)};
  }

  // A picture whose every pixel differs from its neighbours, within the layout's bits.
  static void DrawTestPicture(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    // The 555 layout leaves bit 15 clear. One step right adds 37 and one step down adds 1013,
    // modulo the mask, so neighbours cannot be equal.
    uint16_t keep = PixelFormat == 2 ? 0xFFFF : 0x7FFF;
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x)
        Work(x, y) = static_cast<uint16_t>((x * 37 + y * 1013) & keep);
  }

  // The picture as ImageMagick reads it: "width height" and 8-bit RGB rows from the top.
  std::string Identify(const std::string& file) {
    return testsupport::RunProgram({"/bin/sh", "-c", "identify -format '%w %h %m' " + file}, {},
                                   "")
        .output;
  }
  // The output is raw bytes without a header, three per pixel, so pixel (x, y) starts at (y *
  // width + x) * 3.
  std::string RawRgb(const std::string& file) {
    return testsupport::RunProgram({"/bin/sh", "-c", "convert " + file + " -depth 8 rgb:-"}, {},
                                   "")
        .output;
  }
  static bool HaveImageMagick() {
    return std::system("command -v identify >/dev/null && command -v convert >/dev/null") == 0;
  }
};

TEST_P(ScreenshotTest, AFullScreenShotIsTheScreenAsA24BitBitmap) {
  DrawTestPicture(0, 0, 800, 600);
  FullUpdate = 1;
  PresentFrame();
  Screenshot();
  EXPECT_EQ(ScreenshotCounter, 1);

  tools::Bytes file;
  ASSERT_TRUE(tools::ReadWholeFile(Native("savegame/PIC00000.BMP"), file));
  // 800 * 600 * 3 bytes of pixels plus 54 bytes of headers; byte 10 below holds the offset where
  // the pixels start.
  ASSERT_EQ(file.size(), 1440054u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[28], 24);  // bits per pixel
  EXPECT_EQ(file[10], 54);

  // The skip comes after the byte checks, so those still run on a machine without ImageMagick.
  if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  std::string path = Native("savegame/PIC00000.BMP");
  EXPECT_EQ(Identify(path), "800 600 BMP3");
  std::string rgb = RawRgb(path);
  ASSERT_EQ(rgb.size(), 800u * 600u * 3u);
  int wrong = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      std::vector<uint8_t> expected = Rgb(Work(x, y));
      const char* got = rgb.data() + (y * 800 + x) * 3;
      // Each wrong channel is counted, but just the first four are reported, so a broken picture
      // does not flood the log.
      for (int c = 0; c < 3; ++c)
        if (static_cast<uint8_t>(got[c]) != expected[c] && ++wrong < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " channel " << c;
    }
  EXPECT_EQ(wrong, 0);
}

TEST_P(ScreenshotTest, TheShotShowsThePointerWhereItIsDrawnOnTheScreen) {
  DrawTestPicture(0, 0, 800, 600);
  const uint8_t image[1] = {0x11};
  uint16_t save[1];
  SoftPointer pointer{0, 0, 599, 1, 1, 1, image, save};
  FramePointer = &pointer;
  FullUpdate = 1;
  PresentFrame();
  Screenshot();
  tools::Bytes file;
  ASSERT_TRUE(tools::ReadWholeFile(Native("savegame/PIC00000.BMP"), file));
  // The bottom row comes first: pixel (0, 599) is the first of the data.
  std::vector<uint8_t> pointerColour = Rgb(PaletteTable(kMiceTable)[0x11]);
  // BMP stores a pixel as blue, green, red, so the expected colours are compared in reverse order.
  EXPECT_EQ(file[54 + 2], pointerColour[0]);
  EXPECT_EQ(file[54 + 1], pointerColour[1]);
  EXPECT_EQ(file[54 + 0], pointerColour[2]);
}

TEST_P(ScreenshotTest, AViewShotIsTheGameViewFromTheWorkBuffer) {
  // Leaves a view 800 - 256 = 544 pixels wide. A row takes 1632 bytes, a multiple of 4, so it
  // needs no padding.
  SetViewLayout(256);
  DrawTestPicture(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  ScreenshotView();
  tools::Bytes file;
  std::string path = Native("savegame/PIC00000.BMP");
  ASSERT_TRUE(tools::ReadWholeFile(path, file));
  EXPECT_EQ(file.size(), 54u + 544u * 3u * 416u);

  if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  EXPECT_EQ(Identify(path), "544 416 BMP3");
  std::string rgb = RawRgb(path);
  ASSERT_EQ(rgb.size(), 544u * 416u * 3u);
  for (int32_t y : {0, 1, 200, 415})
    for (int32_t x : {0, 1, 543}) {
      std::vector<uint8_t> expected = Rgb(Work(ViewRect.x + x, ViewRect.y + y));
      const char* got = rgb.data() + (y * 544 + x) * 3;
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(static_cast<uint8_t>(got[c]), expected[c]) << x << "," << y << " " << c;
    }
}

TEST_P(ScreenshotTest, WhiteBecomesTheLayoutsTopBitsAndRowsArePadded) {
  SetViewLayout(799);  // a view one pixel wide: rows of 3 bytes padded to 4
  // The view's top left pixel is at (0, 32) in the work buffer.
  Work(0, 32) = PixelFormat == 2 ? 0xFFFF : 0x7FFF;
  ScreenshotView();
  tools::Bytes file;
  ASSERT_TRUE(tools::ReadWholeFile(Native("savegame/PIC00000.BMP"), file));
  ASSERT_EQ(file.size(), 54u + 4u * 416u);
  // The top row of the view is the last row of the file.
  size_t top = 54 + 4 * 415;
  std::vector<uint8_t> white = PixelFormat == 2 ? std::vector<uint8_t>{248, 252, 248}
                                                : std::vector<uint8_t>{248, 248, 248};
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + top, file.begin() + top + 3), white);
  // The fourth byte of the row is padding and must be zero.
  EXPECT_EQ(file[top + 3], 0);
}

TEST_P(ScreenshotTest, ShotsAreNumberedFromZeroAndReplaceOlderFiles) {
  WriteText("savegame/PIC00001.BMP", "an older picture");
  // The second shot takes number 1 and must replace the text file written above; the size check
  // shows that no old content is left.
  ScreenshotView();
  ScreenshotView();
  EXPECT_TRUE(Exists("savegame/PIC00000.BMP"));
  tools::Bytes second;
  ASSERT_TRUE(tools::ReadWholeFile(Native("savegame/PIC00001.BMP"), second));
  EXPECT_EQ(second.size(), 54u + 800u * 3u * 416u);

  // Without the folder nothing is written, and the number is used up all the same.
  std::filesystem::remove_all(Native("savegame"));
  Screenshot();
  EXPECT_EQ(ScreenshotCounter, 3);
  EXPECT_FALSE(Exists("savegame/PIC00002.BMP"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenshotTest,
                         ::testing::Values(PixelLayout::k565, PixelLayout::k555),
                         [](const auto& info) {
                           // The names must differ, since googletest rejects duplicates; a third
                           // layout would need its own name here.
                           return info.param == PixelLayout::k565 ? "565" : "555";
                         });

}  // namespace
