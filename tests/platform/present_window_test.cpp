// What the window shows: frames of changed rectangles add up to the picture a whole frame shows,
// drawn straight into the window's pixels and through an SDL renderer alike.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "host/screen.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "tests/platform/display_fixture.h"

namespace {

using host::PixelLayout;

class PresentWindowTest : public testsupport::DisplayTest,
                          public ::testing::WithParamInterface<std::tuple<PixelLayout, const char*>> {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    OpenDisplay(std::get<0>(GetParam()), true, std::get<1>(GetParam()));
    OpenBuffers();
  }
  static void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t p) {
    for (int32_t r = y; r < y + h; ++r)
      for (int32_t c = x; c < x + w; ++c) WorkBuffer[r * kScreenWidth + c] = p;
  }
  static std::vector<uint32_t> Shown() {
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(host::ReadShownScreen(pixels));
    return pixels;
  }
};

TEST_P(PresentWindowTest, AHundredFramesOfChangedRectanglesShowWhatAWholeFrameShows) {
  EXPECT_STREQ(host::DisplayDeviceName(), std::get<1>(GetParam()));
  std::mt19937 random(1234);
  auto below = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
  for (int frame = 0; frame < 100; ++frame) {
    // Now and then more rectangles than the list holds, which shows the whole screen.
    const int32_t count = frame % 25 == 10 ? 230 : 1 + below(30);
    for (int32_t i = 0; i < count; ++i) {
      const int32_t w = 1 + below(120), h = 1 + below(90);
      const int32_t x = below(kScreenWidth - w + 1), y = below(kScreenHeight - h + 1);
      Fill(x, y, w, h, static_cast<uint16_t>(random()));
      AddUpdateRegn(x, y, w, h);
    }
    // Now and then wide rectangles in which only a part changed, which are compared with what
    // the screen holds; and many small ones scattered, more than the window is told of one by one.
    if (frame % 7 == 3)
      for (int32_t i = 0; i < 3; ++i) {
        const int32_t w = 128 + below(400), h = 1 + below(60);
        const int32_t x = below(kScreenWidth - w + 1), y = below(kScreenHeight - h + 1);
        const int32_t part = x + below(w);
        Fill(part, y, 1 + below(std::min(40, x + w - part)), h, static_cast<uint16_t>(random()));
        AddUpdateRegn(x, y, w, h);
      }
    if (frame % 25 == 20)
      for (int32_t i = 0; i < 150; ++i) {
        const int32_t x = below(kScreenWidth - 3), y = below(kScreenHeight - 3);
        Fill(x, y, 3, 3, static_cast<uint16_t>(random()));
        AddUpdateRegn(x, y, 3, 3);
      }
    PresentFrame();
  }
  const std::vector<uint32_t> pieced = Shown();
  ASSERT_EQ(pieced.size(), 800u * 600u);

  // The whole screen drawn afresh from what the screen holds.
  FullUpdate = 1;
  PresentFrame();
  host::RefreshScreen();
  const std::vector<uint32_t> whole = Shown();
  ASSERT_EQ(whole.size(), pieced.size());
  size_t differing = 0, first = 0;
  for (size_t i = whole.size(); i-- > 0;)
    if (whole[i] != pieced[i]) ++differing, first = i;
  EXPECT_EQ(differing, 0u) << "first at x " << first % 800 << ", y " << first / 800;
}

TEST_P(PresentWindowTest, TheWindowShowsTheColoursOfTheWorkBuffer) {
  const bool is555 = std::get<0>(GetParam()) == PixelLayout::k555;
  Fill(0, 0, 10, 10, is555 ? 0x7C00 : 0xF800);  // full red
  Fill(10, 0, 10, 10, is555 ? 0x7FFF : 0xFFFF);
  Fill(20, 0, 10, 10, is555 ? 0x0210 : 0x0410);  // green at half and a half of blue
  AddUpdateRegn(0, 0, 30, 10);
  PresentFrame();
  const std::vector<uint32_t> shown = Shown();
  ASSERT_EQ(shown.size(), 800u * 600u);
  EXPECT_EQ(shown[5 * 800 + 5], 0xFFFF0000u);
  EXPECT_EQ(shown[5 * 800 + 15], 0xFFFFFFFFu);
  EXPECT_EQ(shown[5 * 800 + 25], is555 ? 0xFF008484u : 0xFF008284u);
  EXPECT_EQ(shown[5 * 800 + 35], 0xFF000000u);
  EXPECT_EQ(shown[50 * 800 + 5], 0xFF000000u);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, PresentWindowTest,
    ::testing::Combine(::testing::Values(PixelLayout::k565, PixelLayout::k555),
                       ::testing::Values("surface", "software")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == PixelLayout::k565 ? "565_" : "555_") +
             std::get<1>(info.param);
    });

}  // namespace
