/*
 * Checks how an 800x600 screen is placed in windows of various sizes: centred at the largest whole
 * scale that fits, or shrunk in proportion when even scale 1 does not.
 */
#include <gtest/gtest.h>

#include "host/screen.h"

namespace {

TEST(ScreenFitTest, WholeScaleWhereItFitsLetterboxedOtherwise) {
  struct Case {
    int windowWidth, windowHeight;
    host::ScreenRect expected;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},
      {1024, 768, {112, 84, 800, 600}},
      {1920, 1080, {560, 240, 800, 600}},    // 1.8 times: scale 1
      {1600, 1200, {0, 0, 1600, 1200}},
      {2560, 1440, {480, 120, 1600, 1200}},  // 2.4 times: scale 2
      {3840, 2160, {720, 180, 2400, 1800}},
      {640, 480, {0, 0, 640, 480}},          // smaller than the screen: the shape is kept
      {400, 600, {0, 150, 400, 300}},
      {1000, 300, {300, 0, 400, 300}},
  };
  // For 2560x1440 the ratios are 3.2 and 2.4, so the scale is 2: 1600x1200 with (2560-1600)/2 =
  // 480 at the left. For 1000x300 the height allows only 0.5, giving 400x300 at x 300.
  for (const Case& c : cases) {
    host::ScreenRect r = host::FitScreen(c.windowWidth, c.windowHeight, 800, 600);
    EXPECT_EQ(r.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(r.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(r.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(r.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
  }
}

}  // namespace
