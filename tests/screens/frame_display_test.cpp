// The frame display: the panel's live layer, the frame wait, the drag box and a whole in-game
// frame against its golden image.
#include <cstring>
#include <vector>

#include "world/team_data.h"
#include "game/control_commands.h"
#include "platform/game_globals.h"
#include "game/step_clock.h"
#include "host/clock.h"
#include "screens/buttons.h"
#include "platform/files.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "city/markers.h"
#include "screens/frame_display.h"
#include "screens/frame_tables.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/panel_fixture.h"
#include "world/objects.h"

namespace {

using Area = std::vector<uint16_t>;

// Draws frames with Display() and reads the result back as pixels of WorkBuffer or as the globals
// that a frame updates. Each test first sets the game's state, such as the team's cash and stock,
// the speed, the markers or the clock, and then runs one or more frames, because figures like the
// shown cash move on from frame to frame. Pixels are compared with palette colours, with the
// pixels of another frame or with a golden image.
class FrameDisplayTest : public testsupport::PanelTest {
 protected:
  TeamRecord& Team() { return TeamData[MyTeam]; }
  static uint16_t Colour(int32_t c) { return PaletteTable(0)[c]; }
  static uint16_t At(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
};

TEST_F(FrameDisplayTest, TheCashFigureClimbsAndFallsInDecadesFrameByFrame) {
  struct Case {
    int32_t cash;
    std::vector<int32_t> first;
    int32_t frames;  // until it shows the cash
  } cases[] = {
      {5000, {1111, 2222, 3333, 4444, 4555, 4666, 4777, 4888, 4899, 4910}, 30},
      {-50, {-11, -22, -33, -44, -45, -46}, 10},
  };
  // For 5000 the figure takes 4 steps of 1111 to 4444, 4 of 111 to 4888, 9 of 11 to 4987 and 13 of
  // 1, which makes the 30 frames. For -50 it takes 4 steps of -11 to -44 and 6 of -1, which makes
  // 10.
  for (const Case& c : cases) {
    ShownCash = 0;
    Team().cash = c.cash;
    std::vector<int32_t> shown;
    for (int32_t frame = 0; frame < c.frames; ++frame) {
      Display();
      shown.push_back(ShownCash);
    }
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.begin() + c.first.size()), c.first) << c.cash;
    // One frame earlier the figure must still differ from the cash, so the number of frames is
    // exact and not just an upper limit.
    EXPECT_NE(shown[c.frames - 2], c.cash) << c.cash;
    EXPECT_EQ(shown.back(), c.cash) << c.cash;
  }
}

TEST_F(FrameDisplayTest, ANegativeFigureIsDrawnEveryFrameAndBlinksEveryFourSteps) {
  // Shown and true cash are equal, so no climb is under way and a CashChanged of 1 comes from the
  // sign alone.
  Team().cash = ShownCash = -20;
  // The bit of value 4 in the step picks the colour: steps 0 and 8 give 14, steps 4 and 12 give 3.
  for (int32_t step : {0, 4, 8, 12}) {
    SyncCount = step;
    Display();
    EXPECT_EQ(CashChanged, 1);
    // Between the first two digit places only the background shows.
    EXPECT_EQ(At(27 + 11, 10), Colour(step & 4 ? 3 : 14)) << step;
  }
  Team().cash = ShownCash = 20;
  Display();
  EXPECT_EQ(CashChanged, 0);
}

TEST_F(FrameDisplayTest, TheStatusLineAndTheFiguresAreDrawnWhereTheFrameKeepsThem) {
  StatusText = "Abc";
  fInSync = 1;
  Display();
  EXPECT_EQ(At(178, 580 + 13), Colour(14));
  EXPECT_EQ(At(178 + 444, 580 + 13), Colour(14));
  EXPECT_NE(At(178 + 445, 580 + 13), Colour(14));  // the frame's own well beyond it
  const Area inSync = this->Pixels(178, 580, 60, 14);
  // StatusText stays the same for both frames, so the difference in the strip comes from fInSync.
  ShownStatusText = nullptr;
  fInSync = 0;
  Display();
  Area outOfSync = this->Pixels(178, 580, 60, 14);
  EXPECT_NE(inSync, outOfSync);  // the ":" of a machine out of step
  int32_t textPixels = 0;
  for (uint16_t p : outOfSync) textPixels += p != Colour(14);
  EXPECT_GT(textPixels, 0);

  // A stock beyond the gauge's three digits, and a speed without its own picture.
  auto gauge = [&](int32_t stock) {
    Team().stock[0] = stock;
    RedrawPanelFigures = 1;
    Display();
    Button* b = FindButton(538);
    return this->Pixels(b->x + 24, b->y, b->width - 24, b->height);
  };
  // A stock of 1500 is drawn as 999, and 998 must look different, which proves that the compared
  // area holds the last digit.
  EXPECT_EQ(gauge(1500), gauge(999));
  EXPECT_NE(gauge(998), gauge(999));
  GameSpeed = 3;
  RedrawPanelFigures = 1;
  Display();
  Area speed = this->Pixels(369, 552, 62, 20);
  // The expected picture is drawn over the same spot, so the areas match only if speed 3 already
  // looked like it.
  PrintSprite(kSpeedIndicatorFirst + 5, 369, 552);
  EXPECT_EQ(speed, this->Pixels(369, 552, 62, 20));
  GameSpeed = 4;
  RedrawPanelFigures = 1;
  Display();
  EXPECT_NE(speed, this->Pixels(369, 552, 62, 20));
}

TEST_F(FrameDisplayTest, HouseMarkersSetTogetherShowTheirCountForTwentySubSteps) {
  Button* b = FindButton(548);
  auto marker = [&](int32_t houses, int32_t loop) {
    // The first slots carry stamp 100 and the rest 0. Loop 120 is 20 after the stamp and still
    // shows the count, loop 121 no longer does.
    for (int32_t k = 0; k < 4; ++k) HouseMarkers.slots[k].stamp = k < houses ? 100 : 0;
    HouseMarkerIcon = 4;
    HouseMarkerOn = 1;
    HouseMarkerFlash = 0;
    LoopCounter = loop;
    Display();
    return this->Pixels(b->x, b->y, b->width, b->height);
  };
  EXPECT_NE(marker(3, 100), marker(1, 100));
  EXPECT_NE(marker(3, 120), marker(1, 120));
  EXPECT_EQ(marker(3, 121), marker(1, 121));
  // The run ends at its 0: the button is cleared and the flashing stops.
  HouseMarkerFlash = kFlashSecondRun - 1;
  Display();
  EXPECT_EQ(HouseMarkerOn, 0);
  EXPECT_EQ(At(b->x + 1, b->y + 1), Colour(0));
}

TEST_F(FrameDisplayTest, ADragBoxNeedsItsLengthOnOneSide) {
  struct Case {
    int32_t w, h;
    bool box;
  } cases[] = {{5, 5, false}, {6, 1, true}, {1, 6, true}, {8, 8, true}};
  for (const Case& c : cases) {
    PointAt(200, 200);
    ConfineMouseToView(6);
    // Both end pixels belong to the box, hence the minus 1: a width of 6 puts the pointer 5 pixels
    // from the anchor.
    Mouse->overX = DragAnchor[0] + c.w - 1;
    Mouse->overY = DragAnchor[1] + c.h - 1;
    DragBoxShown = 0;
    DrawDragBox();
    EXPECT_EQ(DragBoxShown, c.box ? 1 : 0) << c.w << "x" << c.h;
    if (c.box) {
      EXPECT_EQ(DragBoxRect[2], c.w);
      EXPECT_EQ(DragBoxRect[3], c.h);
    }
    FreeMouse();
  }
  EXPECT_EQ(DragMode, 0);
}

TEST_F(FrameDisplayTest, WithoutTheMapOnlyTheFrameWaitAndPresentRun) {
  MapRuns = 0;
  RedrawPanelFigures = 1;
  ShownCash = 0;
  Team().cash = 700;
  const int32_t start = InternalClock;
  // The wait counts from LastSwap, so a frame started at this moment takes a whole SeqStep.
  LastSwap = start;
  Display();
  EXPECT_EQ(InternalClock - start, SeqStep);
  EXPECT_EQ(LastSwap, InternalClock);
  EXPECT_EQ(ShownCash, 0);
  EXPECT_EQ(RedrawPanelFigures, 1);
  // A frame that comes late waits no more.
  host::RunManualTicks(10);
  const int32_t late = InternalClock;
  Display();
  EXPECT_EQ(InternalClock, late);
}

TEST_F(FrameDisplayTest, AFrameDuringADataFileLoadIsFatal) {
  FileLoadDepth = 1;
  std::string log = testsupport::ExpectFatal([] { Display(); });
  FileLoadDepth = 0;
  EXPECT_NE(log.find("Interrupts for Mouse during Display()"), std::string::npos) << log;
}

TEST_F(FrameDisplayTest, AnInGameFrameWithAnOwnWorkerMatchesItsGolden) {
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "no ImageMagick";
  OPPN* worker = Person(0, MyTeam);
  Select(worker);
  RefreshControlPanel();
  // Equal values keep the cash figure from climbing, so the image shows 12345 and not a passing
  // amount.
  Team().cash = ShownCash = 12345;
  Team().stock[0] = 40;
  Team().capacity[0] = 100;
  Team().stock[1] = 100;
  Team().capacity[1] = 100;
  Team().demand[2] = 5;
  GameSpeed = 4;
  GameTime = 400;
  StatusText = "Worker ready";
  RedrawPanelFigures = 1;
  HideMouse(Mouse);
  Display();
  const std::string diff = testsupport::CompareWithGolden(testsupport::WorkBufferImage(0, 0, 800, 600),
                                                          "ingame_frame", "tests/screens/golden");
  EXPECT_EQ(diff, "");
}

}  // namespace
