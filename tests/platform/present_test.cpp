/*
 * Checks that the right pixels travel from WorkBuffer to the display, once for each of the two
 * 16-bit pixel layouts. A test paints WorkBuffer, records rectangles or sets a global such as
 * RedrawRequest, AppActive or FramePointer, calls PresentFrame or ShowWorkRect, and reads the
 * result back with Screen(). Work buffer and screen are separate, so repainting without recording
 * a rectangle must leave the screen as it was. A screen pixel of 0 therefore means that nothing
 * has been copied there yet.
 */
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/window.h"
#include "tests/platform/display_fixture.h"

namespace {

using host::PixelLayout;

class PresentTest : public testsupport::DisplayTest,
                    public ::testing::WithParamInterface<PixelLayout> {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    OpenDisplay(GetParam());
    OpenBuffers();
  }
  // Returns a reference, so it serves for reading and writing. Nothing checks the range: x must
  // stay below kScreenWidth and y below kScreenHeight.
  static uint16_t& Work(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
  static void FillWork(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t p) {
    for (int32_t r = y; r < y + h; ++r)
      for (int32_t c = x; c < x + w; ++c) Work(c, r) = p;
  }
  std::vector<uint16_t> WorkCopy() const {
    return std::vector<uint16_t>(WorkBuffer, WorkBuffer + kScreenWidth * kScreenHeight);
  }
  static uint16_t At(const std::vector<uint16_t>& screen, int32_t x, int32_t y) {
    return screen[y * kScreenWidth + x];
  }
};

TEST_P(PresentTest, OnlyTheUpdateRectanglesReachTheScreen) {
  FillWork(0, 0, 800, 600, 0x0F0F);
  AddUpdateRegn(10, 20, 30, 40);
  AddUpdateRegn(701, 500, 3, 3);  // widened to columns 700 to 703
  PresentFrame();
  std::vector<uint16_t> screen = Screen();
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(At(screen, 10, 20), 0x0F0F);
  // The last pixel inside: 10 + 30 - 1 = 39 and 20 + 40 - 1 = 59. The two checks after it look one
  // column and one row further out.
  EXPECT_EQ(At(screen, 39, 59), 0x0F0F);
  EXPECT_EQ(At(screen, 40, 20), 0);
  EXPECT_EQ(At(screen, 10, 60), 0);
  EXPECT_EQ(At(screen, 700, 500), 0x0F0F);
  EXPECT_EQ(At(screen, 703, 502), 0x0F0F);
  EXPECT_EQ(At(screen, 704, 500), 0);
  EXPECT_EQ(At(screen, 700, 503), 0);
  EXPECT_EQ(At(screen, 0, 0), 0);
  EXPECT_EQ(UpdateList.count, 0);

  // With nothing recorded the next present changes nothing.
  FillWork(0, 0, 800, 600, 0x00FF);
  PresentFrame();
  EXPECT_EQ(Screen(), screen);
}

TEST_P(PresentTest, TooManyRectanglesCopyTheWholeScreenOnce) {
  FillWork(0, 0, 800, 600, 0x1234);
  // The loop includes 200, so it makes 201 calls, one more than the list holds. The extra one
  // turns the present into a copy of the whole screen, although only a 2 by 2 corner was named.
  for (int i = 0; i <= 200; ++i) AddUpdateRegn(0, 0, 2, 2);
  PresentFrame();
  EXPECT_EQ(Screen(), WorkCopy());
  EXPECT_EQ(FullUpdate, 0);
  EXPECT_EQ(UpdateList.count, 0);
  FillWork(0, 0, 800, 600, 0x4321);
  AddUpdateRegn(0, 0, 2, 2);
  PresentFrame();
  std::vector<uint16_t> screen = Screen();
  EXPECT_EQ(At(screen, 0, 0), 0x4321);
  // Column 2 lies just right of the new rectangle and keeps the old colour, which proves that the
  // whole-screen copy did not carry over into this frame.
  EXPECT_EQ(At(screen, 2, 0), 0x1234);
}

TEST_P(PresentTest, ARedrawRequestShowsTheWholeScreen) {
  FillWork(0, 0, 800, 600, 0x0101);
  RedrawRequest = 1;
  // RestoreRegns must run before the present: it turns the request into FullUpdate, which
  // PresentFrame then acts on. No rectangle is recorded here.
  RestoreRegns();
  PresentFrame();
  EXPECT_EQ(Screen(), WorkCopy());
}

TEST_P(PresentTest, ShowWorkRectShowsAtOnce) {
  FillWork(0, 0, 800, 600, 0x0707);
  ShowWorkRect(100, 100, 10, 10);
  std::vector<uint16_t> screen = Screen();
  EXPECT_EQ(At(screen, 100, 100), 0x0707);
  EXPECT_EQ(At(screen, 110, 100), 0);
  AppActive = 0;
  ShowWorkRect(0, 0, 10, 10);
  // This corner was outside the first rectangle, so it is still 0 unless the call made while
  // inactive drew something.
  EXPECT_EQ(At(Screen(), 0, 0), 0);
}

TEST_P(PresentTest, ThePointerIsOnTheScreenButNotLeftInTheWorkBuffer) {
  FillWork(0, 0, 800, 600, 0x0202);
  // Two rows of four palette indices; index 0 leaves the background visible.
  const uint8_t image[2 * 4] = {0, 0x11, 0x11, 0,  //
                                0x10, 0, 0, 0x10};
  // One entry for each pointer pixel, 4 * 2 = 8. The present fills it with the background under
  // the pointer, transparent pixels included, and that is what lets the work buffer come out
  // unchanged.
  uint16_t save[8] = {};
  SoftPointer pointer{0, 100, 200, 4, 2, 4, image, save};
  FramePointer = &pointer;
  AddUpdateRegn(96, 196, 16, 16);
  std::vector<uint16_t> work = WorkCopy();
  PresentFrame();

  const uint16_t* mice = PaletteTable(kMiceTable);
  std::vector<uint16_t> screen = Screen();
  EXPECT_EQ(At(screen, 100, 200), 0x0202);  // transparent
  EXPECT_EQ(At(screen, 101, 200), mice[0x11]);
  EXPECT_EQ(At(screen, 100, 201), mice[0x10]);
  EXPECT_EQ(At(screen, 104, 200), 0x0202);
  EXPECT_EQ(WorkCopy(), work);
  for (uint16_t p : save) EXPECT_EQ(p, 0x0202);

  // A hide count above zero keeps the pointer out of the frame. The area is recorded again because
  // the old pointer stays on the screen until plain pixels are copied over it.
  pointer.hideCount = 1;
  AddUpdateRegn(96, 196, 16, 16);
  PresentFrame();
  EXPECT_EQ(At(Screen(), 101, 200), 0x0202);
}

TEST_P(PresentTest, HelpBoxesAreDrawnOverTheFrameAndAClosedBoxIsShownAwayOnce) {
  FillWork(0, 0, 800, 600, 0x0303);
  int printed = 0;
  // A lambda without captures cannot reach the local counter, so it goes through this static. It
  // is set again on every run because each run has its own counter.
  static int* printedCount;
  printedCount = &printed;
  PrintHelpBox = [](int32_t, int32_t, int32_t, int32_t, int32_t) { ++*printedCount; };
  HelpBoxes[0] = {1, 100, 100, 60, 40, 0, 1, 120};
  std::vector<uint16_t> work = WorkCopy();
  PresentFrame();
  EXPECT_EQ(printed, 1);
  std::vector<uint16_t> screen = Screen();
  const uint16_t colour3 = PaletteTable(kSystemTable)[3];
  // The frame runs from (105, 114) to (154, 134): tail up moves its top down by 9.
  EXPECT_EQ(At(screen, 105, 114), colour3);
  EXPECT_EQ(At(screen, 154, 134), colour3);
  EXPECT_EQ(At(screen, 105, 113), 0x0303);
  EXPECT_EQ(At(screen, 155, 134), 0x0303);
  EXPECT_EQ(At(screen, 100, 100), 0x0303);
  EXPECT_EQ(At(screen, 99, 100), 0);  // outside the box nothing was asked for
  EXPECT_EQ(WorkCopy(), work);

  HelpBoxes[0].open = 0;
  // No rectangle is recorded for this present: closing the box is enough to have its area copied
  // once more, now without the frame.
  PresentFrame();
  EXPECT_EQ(At(Screen(), 105, 114), 0x0303);
  // The present has reset y to 0, and the next one leaves the old area alone.
  EXPECT_EQ(HelpBoxes[0].y, 0);
  EXPECT_EQ(printed, 1);

  FillWork(0, 0, 800, 600, 0x0404);
  PresentFrame();
  EXPECT_EQ(At(Screen(), 105, 114), 0x0303);  // shown away once only
}

TEST_P(PresentTest, AnInactiveGameShowsNothingAndStillTakesTheBoxesOut) {
  FillWork(0, 0, 800, 600, 0x0505);
  HelpBoxes[1] = {1, 300, 300, 40, 40, 2, 0, 0};
  std::vector<uint16_t> work = WorkCopy();
  AppActive = 0;
  AddUpdateRegn(0, 0, 800, 600);
  PresentFrame();
  EXPECT_EQ(At(Screen(), 0, 0), 0);
  // The open box must leave no trace in the work buffer even though nothing was shown.
  EXPECT_EQ(WorkCopy(), work);
  EXPECT_EQ(UpdateList.count, 1);  // kept for when the game is back
}

INSTANTIATE_TEST_SUITE_P(Layouts, PresentTest,
                         ::testing::Values(PixelLayout::k565, PixelLayout::k555),
                         [](const auto& info) {
                           // Becomes the end of each test's name, where gtest accepts only
                           // letters, digits and underscores.
                           return info.param == PixelLayout::k565 ? "565" : "555";
                         });

}  // namespace
