// The date and number figures drawn with the game's digit sprites through its printers.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "city/figures.h"
#include "platform/clip_window.h"
#include "platform/frame_map.h"
#include "platform/printers.h"
#include "platform/sprites.h"
#include "tests/platform/golden_image.h"
#include "tests/platform/sprite_fixture.h"

namespace {

constexpr int32_t kWidth = 260;
constexpr int32_t kRow = 20;

class FiguresTest : public testsupport::GameBanksTest {
 protected:
  void SetUp() override {
    GameBanksTest::SetUp();
    LoadSprites();
    Clear();
  }
  static void Clear() {
    for (int32_t y = 0; y < kScreenHeight; ++y)
      for (int32_t x = 0; x < kScreenWidth; ++x) WorkBuffer[y * kScreenWidth + x] = 0;
  }
  // Copies the rectangle row by row, since buffer rows are a full screen wide. The copy must
  // outlive the next Clear, which wipes the buffer it came from.
  static std::vector<uint16_t> Pixels(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<uint16_t> out;
    for (int32_t r = y; r < y + h; ++r)
      out.insert(out.end(), WorkBuffer + r * kScreenWidth + x,
                 WorkBuffer + r * kScreenWidth + x + w);
    return out;
  }
};

TEST_F(FiguresTest, DatesAndNumbersMatchTheGolden) {
  // 359 and 360, and 35999 and 36000, lie on either side of a year's end.
  const int32_t days[] = {0, 29, 30, 359, 360, 12345, 35999, 36000};
  // 2147483647 has ten digits for nine places, so the golden also fixes what is drawn then.
  const int32_t values[] = {0, 7, -5, 1000, 123456789, -987654321, 2147483647, -100};
  const int32_t height = 4 + kRow * 8;
  // Year 100 comes round to 01 again.
  Clear();
  DrawDate(0, 4, 4);
  const auto first = Pixels(0, 0, 90, kRow);
  Clear();
  DrawDate(36000, 4, 4);
  EXPECT_EQ(Pixels(0, 0, 90, kRow), first);
  // 0 is eight blanks and a zero, -5 eight blanks and a negative 5.
  const int32_t places[] = {0, 12, 24, 37, 49, 61, 74, 86};
  for (auto [value, units] : {std::pair{0, kDigitFirst}, {-5, kNegativeDigitFirst + 5}}) {
    Clear();
    // Each digit set has its blank straight after its ten digits, and a negative number takes its
    // blanks from the negative set.
    const int32_t blank = (value < 0 ? kNegativeDigitFirst : kDigitFirst) + 10;
    for (int32_t p : places) PrintSprite(blank, 4 + p, 4);
    PrintSprite(units, 4 + 98, 4);
    const auto expected = Pixels(0, 0, 120, kRow);
    Clear();
    DrawNumber(value, 4, 4);
    EXPECT_EQ(Pixels(0, 0, 120, kRow), expected) << value;
  }
  // The table of days and values.
  Clear();
  for (int32_t i = 0; i < 8; ++i) {
    DrawDate(days[i], 4, 4 + i * kRow);
    DrawNumber(values[i], 120, 4 + i * kRow);
  }
  // Skipped only here, so the comparisons above still run without ImageMagick.
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  EXPECT_EQ(testsupport::CompareWithGolden(testsupport::WorkBufferImage(0, 0, kWidth, height),
                                           "digit_figures"),
            "");
}

}  // namespace
