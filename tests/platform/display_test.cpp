/*
 * Tests the display layer from pixel format detection to shutdown. The parameterised tests open a
 * headless window in the 565 and then the 555 layout and follow the surfaces through clearing,
 * release, mode switches and window moves, judging by the globals the layer sets and by pixels
 * read back through Screen. Two plain tests need no window: one feeds channel masks straight to
 * the detection, the other checks the failure of gcInit.
 */
#include <string>

#include "host/screen.h"
#include "host/window.h"
#include "platform/display.h"
#include "tests/platform/display_fixture.h"

namespace {

using host::PixelLayout;

// Red and green must match as a pair: the last row joins the red mask of 565 to the green mask of
// 555 and gets format 0 with all-ones masks. HalfMask lacks the lowest bit of each channel, so a
// pixel can be halved by a shift without one channel running into the next: 0xF7DE is 0xFFFF
// without bits 11, 5 and 0.
TEST(PixelFormatTest, MasksOfTheSurfaceGiveTheLayout) {
  struct Case {
    uint32_t red, green;
    uint8_t format;
    uint32_t half, redMask, greenMask, blueMask;
  } cases[] = {
      {0xF800, 0x07E0, 2, 0xF7DE, 0xF800, 0x07E0, 0x001F},
      {0x7C00, 0x03E0, 1, 0x7BDE, 0x7C00, 0x03E0, 0x001F},
      {0xFF0000, 0x00FF00, 0, 0xFFFFFFFF, 0xFFFF, 0xFFFF, 0xFFFF},  // a 32-bit desktop
      {0xF800, 0x03E0, 0, 0xFFFFFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    gcDetectPixelFormat(c.red, c.green);
    EXPECT_EQ(PixelFormat, c.format) << std::hex << c.red;
    EXPECT_EQ(HalfMask, c.half) << std::hex << c.red;
    EXPECT_EQ(RedMask, c.redMask) << std::hex << c.red;
    EXPECT_EQ(GreenMask, c.greenMask) << std::hex << c.red;
    EXPECT_EQ(BlueMask, c.blueMask) << std::hex << c.red;
  }
}

class DisplayLayerTest : public testsupport::DisplayTest,
                         public ::testing::WithParamInterface<PixelLayout> {};

TEST_P(DisplayLayerTest, TheDisplayComesUpInTheConfiguredLayout) {
  OpenDisplay(GetParam());
  EXPECT_STREQ(host::WindowTitle(), "Kestrav");
  EXPECT_EQ(PixelFormat, GetParam() == PixelLayout::k565 ? 2 : 1);
  EXPECT_EQ(DisplayLost, 0);
  EXPECT_EQ(WindowRect.right - WindowRect.left, 800);
  std::vector<uint16_t> screen = Screen();
  ASSERT_EQ(screen.size(), 800u * 600u);
  // The pitch is 1600 bytes for 800 pixels because a pixel takes two bytes.
  EXPECT_EQ(ScreenPitch, 1600);
  EXPECT_EQ(ScreenPitchPixels, 800);
  EXPECT_EQ(ScreenBase, nullptr);  // unlocked again
}

TEST_P(DisplayLayerTest, ClearingLeavesBothSurfacesBlackAndReleasingRemovesThem) {
  OpenDisplay(GetParam());
  LockScreen();
  ASSERT_NE(ScreenBase, nullptr);
  // Filling 800 x 600 pixels in one run relies on a pitch of exactly 800 pixels, with no gap
  // between rows.
  for (int i = 0; i < 800 * 600; ++i) ScreenBase[i] = 0x1234;
  UnlockScreen();
  gcClearSurfaces();
  EXPECT_EQ(Screen(), std::vector<uint16_t>(800 * 600, 0));

  // Releasing drops the surfaces but leaves the layer initialised; it takes gcShutdown to end that
  // too.
  gcRelease();
  EXPECT_TRUE(Screen().empty());
  EXPECT_TRUE(gcInitialised());
  gcShutdown();
  EXPECT_FALSE(gcInitialised());
}

TEST_P(DisplayLayerTest, SwitchingTwiceReturnsToFullScreenWithTheLayoutWorkedOutAgain) {
  OpenDisplay(GetParam());
  uint8_t format = PixelFormat;
  gcSwitchMode();
  EXPECT_EQ(fFullScreen, 0);
  EXPECT_FALSE(host::WindowFullScreen());
  int w, h;
  host::WindowSize(&w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  // Wiped so that the comparison below proves the second switch worked the format out again and
  // did not just leave the old value.
  PixelFormat = 0;
  gcSwitchMode();
  EXPECT_EQ(fFullScreen, 1);
  EXPECT_TRUE(host::WindowFullScreen());
  EXPECT_EQ(PixelFormat, format);
  EXPECT_FALSE(Screen().empty());
}

TEST_P(DisplayLayerTest, WindowMovesKeepTheClientRectangle) {
  OpenDisplay(GetParam());
  // The arguments are the new top left corner and the size stays 800 x 600, so right becomes 30 +
  // 800 = 830 and bottom 40 + 600 = 640.
  gcWindowMoved(30, 40);
  EXPECT_EQ(WindowRect.left, 30);
  EXPECT_EQ(WindowRect.top, 40);
  EXPECT_EQ(WindowRect.right, 830);
  EXPECT_EQ(WindowRect.bottom, 640);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DisplayLayerTest,
                         ::testing::Values(PixelLayout::k565, PixelLayout::k555),
                         [](const auto& info) {
                           return info.param == PixelLayout::k565 ? "565" : "555";
                         });

// Runs without the fixture, so no main window is created before gcInit, which must return 0 and
// report on standard error.
TEST(DisplayFailureTest, NoWindowMeansNoDisplayAndTheFailureIsShown) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(gcInit(), 0);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, "gcMessage: DirectDrawCreate Failed\n");
  EXPECT_FALSE(gcInitialised());
}

}  // namespace
