/*
 * The tests run the screen effects that replace an old picture with a new one, and check the final
 * pixels, the pauses between steps and the mouse pointer. SetUp puts a plain old picture on the
 * screen and then fills WorkBuffer with the new one, which ScreenTransition brings into view. The
 * effects wait through TransitionPause, replaced here by a recorder that does not sleep; it notes
 * each length and can call back into the test, which then sees the screen in the middle of an
 * effect.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/transitions.h"
#include "platform/transitions_internal.h"
#include "tests/platform/input_fixture.h"

namespace {

// Every pixel of the new picture differs from the old screen's and from its neighbours'.
uint16_t NewPixel(int32_t x, int32_t y) { return static_cast<uint16_t>(0x8000 | (x * 7 + y * 801) % 0x7FFF); }
// Bit 15 is clear here and set in each NewPixel value, so an old pixel is never mistaken for a new
// one.
constexpr uint16_t kOld = 0x0841;

// These point at the running test's own members and are null between tests, so the plain function
// below can reach the fixture.
std::vector<int32_t>* pauses = nullptr;
std::function<void()>* onPause = nullptr;
void RecordPause(int32_t ms) {
  // The pause is stored before the callback runs, so inside a callback pauses_.size() already
  // counts the current pause.
  if (pauses) pauses->push_back(ms);
  if (onPause && *onPause) (*onPause)();
}

class TransitionTest : public testsupport::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    for (int32_t y = 0; y < kScreenHeight; ++y)
      for (int32_t x = 0; x < kScreenWidth; ++x) {
        WorkBuffer[y * kScreenWidth + x] = kOld;
        MapBuffer[y * kScreenWidth + x] = kOld;  // the old picture for the pushing effects
      }
    // The old picture must reach the screen before WorkBuffer is overwritten with the new one
    // below.
    ShowWork();
    for (int32_t y = 0; y < kScreenHeight; ++y)
      for (int32_t x = 0; x < kScreenWidth; ++x) WorkBuffer[y * kScreenWidth + x] = NewPixel(x, y);
    pauses = &pauses_;
    onPause = &onPause_;
    TransitionPause = RecordPause;
  }
  void TearDown() override {
    // The real sleep comes back before the pointers are cleared, since the fixture's members they
    // point at are about to go away.
    TransitionPause = SleepMilliseconds;
    pauses = nullptr;
    onPause = nullptr;
    InputTest::TearDown();
  }
  std::vector<uint16_t> Shown() { return Screen(); }

  struct Count {
    int32_t changedOutside = 0;  // pixels outside the rectangle that are no longer old
    int32_t notNew = 0;          // pixels inside that do not show the new picture
    int32_t rowsNotNew = 0;      // rows inside with such a pixel
  };
  // Compares a screen copy pixel by pixel with both pictures. The rectangle includes its left and
  // top edges and excludes x + w and y + h.
  Count CountOn(const std::vector<uint16_t>& screen, int32_t x, int32_t y, int32_t w, int32_t h) {
    Count c;
    for (int32_t row = 0; row < kScreenHeight; ++row) {
      // Starts true and is cleared only by a wrong pixel inside the rectangle, so rows outside it
      // never count and a bad row counts once.
      bool rowDone = true;
      for (int32_t col = 0; col < kScreenWidth; ++col) {
        uint16_t p = screen[row * kScreenWidth + col];
        bool inside = col >= x && col < x + w && row >= y && row < y + h;
        if (!inside && p != kOld) ++c.changedOutside;
        if (inside && p != NewPixel(col, row)) {
          ++c.notNew;
          rowDone = false;
        }
      }
      if (!rowDone) ++c.rowsNotNew;
    }
    return c;
  }

  std::vector<int32_t> pauses_;
  std::function<void()> onPause_;
};

// What an effect leaves behind: the complete new picture, the new picture with at most two rows
// missing, or only some of its pixels.
enum class End { kWhole, kAllButTwoRows, kScattered };

struct EffectCase {
  char letter;
  End end;
};

class EveryEffectTest : public TransitionTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EveryEffectTest, EndsWithTheNewPictureInsideItsRectangleOnly) {
  const EffectCase& e = GetParam();
  const int32_t x = 37, y = 41, w = 131, h = 90;
  ScreenTransition(e.letter, x, y, w, h, 0);
  Count c = CountOn(Shown(), x, y, w, h);
  EXPECT_EQ(c.changedOutside, 0);
  switch (e.end) {
    case End::kWhole: EXPECT_EQ(c.notNew, 0); break;
    case End::kAllButTwoRows: EXPECT_LE(c.rowsNotNew, 2); break;
    case End::kScattered:  // how much depends on the width (see the whole-screen case)
      EXPECT_GT(c.notNew, 0);
      EXPECT_LT(c.notNew, w * h);
      break;
  }
  // The fixture starts with the pointer hidden once. An effect that hid it without showing it
  // again would leave 2.
  EXPECT_EQ(Mouse->drawn.hideCount, 1);  // hidden as before
}

std::string EffectName(const ::testing::TestParamInfo<EffectCase>& info) {
  // The letter becomes the test's name suffix, which must be unique, so a letter can be listed
  // only once.
  return std::string(1, info.param.letter);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, EveryEffectTest,
    ::testing::Values(EffectCase{'A', End::kWhole}, EffectCase{'B', End::kWhole},
                      EffectCase{'C', End::kWhole}, EffectCase{'D', End::kWhole},
                      EffectCase{'E', End::kWhole}, EffectCase{'F', End::kWhole},
                      EffectCase{'G', End::kWhole}, EffectCase{'H', End::kWhole},
                      EffectCase{'I', End::kWhole}, EffectCase{'J', End::kWhole},
                      EffectCase{'K', End::kWhole}, EffectCase{'L', End::kWhole},
                      EffectCase{'M', End::kWhole}, EffectCase{'N', End::kWhole},
                      EffectCase{'O', End::kWhole}, EffectCase{'P', End::kWhole},
                      EffectCase{'Q', End::kWhole}, EffectCase{'R', End::kScattered},
                      EffectCase{'S', End::kWhole}, EffectCase{'T', End::kAllButTwoRows},
                      EffectCase{'U', End::kAllButTwoRows}, EffectCase{'V', End::kWhole},
                      EffectCase{'Z', End::kWhole}),
    EffectName);

TEST_F(TransitionTest, TheCornerEffectOverTheWholeScreenTakesEightyStepsOfFiveMilliseconds) {
  int32_t halfway = -1;
  onPause_ = [&] {
    // Pause 40 of the 80 is the halfway point; halfway stays -1 if it is never reached.
    if (pauses_.size() != 40) return;
    std::vector<uint16_t> screen = Shown();
    halfway = 0;
    for (int32_t row = 0; row < kScreenHeight; ++row)
      for (int32_t col = 0; col < kScreenWidth; ++col)
        if (screen[row * kScreenWidth + col] != kOld) ++halfway;
  };
  // A rectangle of all zeros stands for the whole screen.
  ScreenTransition('C', 0, 0, 0, 0, 0);
  EXPECT_EQ(pauses_, std::vector<int32_t>(80, 5));
  EXPECT_EQ(halfway, 400 * 301);  // the top-left corner, 40 x 800 / 80 wide, 40 x 600 / 80 + 1 high
  EXPECT_EQ(CountOn(Shown(), 0, 0, 800, 600).notNew, 0);
}

TEST_F(TransitionTest, ScatteredPixelsChangeAFixedShareOfTheScreen) {
  ScreenTransition('R', 0, 0, 0, 0, 0);
  // Of 480000 pixels 36924 change and 443076 do not, and the effect makes no pause at all.
  EXPECT_EQ(CountOn(Shown(), 0, 0, 800, 600).notNew, 800 * 600 - 36924);
  EXPECT_TRUE(pauses_.empty());
}

TEST_F(TransitionTest, ABandTallerThanTheRectangleFillsItWithTheFirstRowFirst) {
  const int32_t x = 10, y = 20, w = 30, h = 10;
  bool checked = false;
  onPause_ = [&] {
    // At the tenth pause, one for each row of the rectangle, the whole rectangle still repeats the
    // new picture's first row. The remaining steps then bring in the other rows.
    if (pauses_.size() != static_cast<size_t>(h)) return;
    std::vector<uint16_t> screen = Shown();
    for (int32_t row = y; row < y + h; ++row)
      for (int32_t col = x; col < x + w; ++col)
        ASSERT_EQ(screen[row * kScreenWidth + col], NewPixel(col, y)) << col << ", " << row;
    checked = true;
  };
  ScreenTransition('A', x, y, w, h, 30);
  EXPECT_TRUE(checked);
  Count c = CountOn(Shown(), x, y, w, h);
  EXPECT_EQ(c.changedOutside, 0);
  EXPECT_EQ(c.notNew, 0);
}

TEST_F(TransitionTest, PausesFollowTheSpeed) {
  // What the speed controls depends on the letter. For C and P it is the number of steps, for G
  // and N it changes the pause, and for H it is the rows per step: 21 / 4 gives 5.
  struct Case {
    char letter;
    int32_t speed;
    size_t steps;
    int32_t pause;
  } cases[] = {
      {'C', 10, 10, 5},  // ten steps
      {'G', 0, 11, 1},   // the shorter direction: 21 rows, 11 steps out from the centre
      {'G', 2, 11, 1},   // 3 / 2
      {'L', 0, 10, 2},   // rows cy - k above the top row: 21 rows, centre at 10
      {'N', 2, 11, 2},
      {'O', 0, 21, 2},   // half of N's
      {'P', 7, 7, 5},
      {'H', 4, 5, 0},    // 21 / 4 steps, no pause
  };
  for (const Case& c : cases) {
    pauses_.clear();
    ScreenTransition(c.letter, 100, 100, 40, 21, c.speed);
    // The vector holds c.steps copies of c.pause, so both the number of pauses and each length are
    // compared. H still calls the pause function, with 0.
    EXPECT_EQ(pauses_, std::vector<int32_t>(c.steps, c.pause)) << c.letter << " " << c.speed;
  }
}

TEST_F(TransitionTest, TheCentreWipeShowsItsOwnPicture) {
  std::vector<uint16_t> picture(kScreenWidth * kScreenHeight, 0x5555);
  // The corners are inclusive and the picture comes from the caller instead of WorkBuffer. Rows
  // 373 to 599 open from the centre in (599 - 373) / 2 = 113 steps.
  WipeFromCentre(0, 373, 799, 599, 0, picture.data(), 7);
  std::vector<uint16_t> screen = Shown();
  EXPECT_EQ(screen[373 * kScreenWidth], 0x5555);
  EXPECT_EQ(screen[599 * kScreenWidth + 799], 0x5555);
  EXPECT_EQ(screen[372 * kScreenWidth], kOld);
  EXPECT_EQ(pauses_, std::vector<int32_t>(113, 7));
  pauses_.clear();
  WipeFromCentre(10, 10, 809, 20, 1, picture.data(), 1);  // cut at the screen's edge
  // Row 10 was outside the first wipe, so this pixel can only come from the second one, whose
  // right edge of 809 is cut to 799.
  EXPECT_EQ(Shown()[10 * kScreenWidth + 799], 0x5555);
}

TEST_F(TransitionTest, ThePointerIsHiddenWhileATransitionRuns) {
  // Brings the hide count from 1 to 0, so the hide made by the transition can be seen as a 1
  // during the pauses.
  ShowMouse(Mouse);
  int32_t hidden = 0;
  onPause_ = [&] { hidden = Mouse->drawn.hideCount; };
  ScreenTransition('N', 300, 200, 20, 20, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Mouse->drawn.hideCount, 0);
  EXPECT_NE(Mouse->drawn.image, nullptr);
}

}  // namespace
