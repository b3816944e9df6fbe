// The world radar: its picture against a golden image, picking an estate, and buying one with
// the refusals that keep a team from buying land it does not use.
#include <string>
#include <vector>

#include "platform/game_globals.h"
#include "platform/window.h"
#include "game/command_table.h"
#include "host/events.h"
#include "platform/mouse.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "screens/panel_lists.h"
#include "platform/screen_buffers.h"
#include "screens/buttons.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "screens/world_radar.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/radar_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/messages.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

class WorldRadarTest : public testsupport::RadarTest {
 protected:
  void SetUp() override {
    RadarTest::SetUp();
    CurrentMode = kModeWorldRadar;
    SetViewLayout(416);
    std::vector<std::string> rows(48, std::string(48, '.'));
    for (int32_t x = 0; x < 48; ++x) rows[20][x] = '=';
    for (int32_t y = 30; y < 40; ++y)
      for (int32_t x = 5; x < 15; ++x) rows[y][x] = '~';
    DrawMap(rows);
    TeamData[MyTeam].cash = 100000;
    TeamData[MyTeam].estateClaims = 0;
    TeamData[MyTeam].taxDueDay = 0;
    GameTime = 100;
  }
  void TearDown() override {
    SetViewLayout(0);
    RadarTest::TearDown();
  }
  // The pointer position within the picture button over tile (tx, ty).
  static void PickTile(int32_t tx, int32_t ty, bool* found) {
    int32_t x = 0, y = 0;
    RadarScreenPos(tx, ty, &x, &y);
    *found = PickWorldRadar(x - PanelRect.x, y - PanelRect.y);
  }
  // A block owned by MyTeam with houses covering `built` of its interior tiles (area 100).
  int32_t OwnedBlock(int32_t x0, int32_t y0, int32_t built) {
    const int32_t b = Block(x0, y0, x0 + 11, y0 + 11, MyTeam);
    for (int32_t k = 0; built > 0; ++k) {
      const int32_t n = std::min(built, 10);
      HouseOn(b, MyTeam, x0 + 1, y0 + 1 + k, x0 + n, y0 + 1 + k);
      built -= n;
    }
    return b;
  }
};

TEST_F(WorldRadarTest, ThePictureMatchesItsGolden) {
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "no ImageMagick";
  Block(2, 2, 16, 14, -1);
  const int32_t own = Block(24, 4, 40, 16, MyTeam);
  HouseOn(own, MyTeam, 28, 8, 31, 11)->type = 36;
  HouseOn(own, MyTeam, 34, 6, 36, 8);
  DrawRadarMap();
  CurrHBlk = own;
  SyncCount = 4;
  DrawRadarMarks();
  const std::string diff = testsupport::CompareWithGolden(
      testsupport::WorkBufferImage(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height), "world_radar",
      "tests/screens/golden");
  EXPECT_EQ(diff, "");
  // Every mark stays in the panel window.
  for (int32_t x : {-100, 0, 16 * 48, 4000})
    for (int32_t y : {-100, 0, 16 * 48, 4000})
      if (uint16_t* p = RadarPixelAddr(x, y)) {
        const ptrdiff_t at = p - WorkBuffer;
        EXPECT_GE(at % kScreenWidth, PanelRect.x);
        EXPECT_GE(at / kScreenWidth, PanelRect.y);
        EXPECT_LT(at / kScreenWidth, PanelRect.y + PanelRect.height);
      }
}

// Picking the estate already chosen moves the view at once; another only leaves a scroll to do.
TEST_F(WorldRadarTest, PickingCentresOnTheChosenEstateAndScrollsTowardsAnother) {
  const int32_t a = Block(2, 2, 16, 14, -1);
  const int32_t b = Block(24, 24, 40, 40, -1);
  DrawRadarMap();
  CurrHBlk = a;
  Xorigin = 30;
  Yorigin = 30;
  bool found = false;
  PickTile(9, 8, &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(CurrHBlk, a);
  EXPECT_NE(Xorigin, 30);
  EXPECT_EQ(ScrollDeltaX, 0);
  EXPECT_EQ(ScrollDeltaY, 0);

  const int32_t x0 = Xorigin, y0 = Yorigin;
  PickTile(32, 32, &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(CurrHBlk, b);
  EXPECT_EQ(Xorigin, x0);
  EXPECT_EQ(Yorigin, y0);
  EXPECT_TRUE(ScrollDeltaX != 0 || ScrollDeltaY != 0);

  // Off any block the view still moves by the scroll, the chosen estate stays.
  ScrollDeltaX = ScrollDeltaY = 0;
  PickTile(20, 45, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(CurrHBlk, b);
  EXPECT_TRUE(ScrollDeltaX != 0 || ScrollDeltaY != 0);
  // Outside the map nothing happens.
  ScrollDeltaX = ScrollDeltaY = 0;
  EXPECT_FALSE(PickWorldRadar(2, 2));
  EXPECT_EQ(ScrollDeltaX, 0);
}

TEST_F(WorldRadarTest, TheBuyRefusalsAsATable) {
  struct Case {
    const char* name;
    std::vector<int32_t> built;  // interior tiles built on each owned block of 100
    int32_t taxAge;
    int32_t refusal, percent, block;
  } cases[] = {
      {"no land at all", {}, 0, 1, 0, -1},
      {"two blocks at 69 %", {69, 69}, 0, 1, 69, -1},
      {"two blocks at 70 %", {70, 70}, 0, 0, 70, -1},
      {"three blocks at 79 %", {79, 79, 79}, 0, 1, 79, -1},
      {"three blocks at 80 %", {80, 80, 80}, 0, 0, 80, -1},
      {"one block under half", {100, 40}, 0, 2, 70, 1},
      {"an empty block", {100, 0, 100}, 0, 3, 0, 1},
      {"tax a year overdue", {90}, 360, 4, 90, -1},
      {"tax nearly a year overdue", {90}, 359, 0, 90, -1},
  };
  for (const Case& c : cases) {
    EmptyHousePool();
    StartHouseList();
    NumHBlks = 0;
    for (size_t i = 0; i < c.built.size(); ++i) OwnedBlock(static_cast<int32_t>(2 + 14 * (i % 3)), 2 + 14 * static_cast<int32_t>(i / 3), c.built[i]);
    TeamData[MyTeam].taxDueDay = GameTime - c.taxAge;
    int32_t percent = -1, block = -2;
    EXPECT_EQ(EstateBuyRefusal(&percent, &block), c.refusal) << c.name;
    if (c.refusal != 3) {
      EXPECT_EQ(percent, c.percent) << c.name;
    }
    if (c.refusal == 2 || c.refusal == 3) {
      EXPECT_EQ(block, c.block) << c.name;
    }
  }
}

TEST_F(WorldRadarTest, APurchaseSendsItsCommandAndRefusalsSendNothing) {
  OwnedBlock(2, 2, 30);
  const int32_t wanted = Block(24, 24, 40, 40, -1, 20000);
  CurrHBlk = wanted;
  // Claims left: no coverage test.
  TeamData[MyTeam].estateClaims = 1;
  BuyEstate();
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{705, static_cast<uint16_t>(MyTeam), static_cast<uint16_t>(wanted)}));
  // Without claims the little-built estate refuses with a pop-up naming it.
  TeamData[MyTeam].estateClaims = 0;
  LastKey = 'y';
  BuyEstate();
  EXPECT_EQ(Sent(), std::vector<uint16_t>{});
  const MessageRecord& shown = MessageRing[kSpareMessage];
  EXPECT_EQ(shown.textId, 331);
  EXPECT_EQ(shown.placeholderValue, 30);
  EXPECT_EQ(shown.kind & 0xFF, 9);
  // A block under half built is named with its place for the go-to button.
  EmptyHousePool();
  StartHouseList();
  NumHBlks = 0;
  OwnedBlock(2, 2, 100);
  OwnedBlock(30, 2, 40);
  CurrHBlk = Block(24, 24, 40, 40, -1, 20000);
  LastKey = 'y';
  BuyEstate();
  EXPECT_EQ(Sent(), std::vector<uint16_t>{});
  EXPECT_EQ(shown.textId, 332);
  EXPECT_EQ(shown.placeholderValue, 1);
  EXPECT_EQ(shown.value1, (30 + 41) / 2);
  EXPECT_EQ(shown.value2, (2 + 13) / 2);
  // Too little cash: the button's refusal, no pop-up, no command.
  TeamData[MyTeam].cash = 19999;
  TeamData[MyTeam].estateClaims = 1;
  MessageRing[kSpareMessage].textId = 0;
  BuyEstate();
  EXPECT_EQ(Sent(), std::vector<uint16_t>{});
  EXPECT_EQ(MessageRing[kSpareMessage].textId, 0);
}

// The screen: it draws the picture once into the map buffer, puts it back under its marks every
// frame, and a right click on the picture leaves it with the music turned back up.
TEST_F(WorldRadarTest, TheScreenKeepsItsPictureAndARightClickLeavesIt) {
  CurrHBlk = Block(24, 24, 40, 40, -1);
  ClearModeStack();
  ModeStack[++ModeDepth] = kModeScrollMap;
  CurrentMode = kModeWorldRadar;
  ModeChangeRequest = 0;
  MusicVolume = 90;
  ExclusiveAge = 0;
  // The right click waits in the input queue: the screen sees it in its first frame.
  Click(host::MouseButton::kRight, PanelRect.x + 200, PanelRect.y + 200);
  WorldRadar();
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  EXPECT_EQ(WorldRadarRedraw, 0);
  EXPECT_EQ(MusicLevel, 90);
  EXPECT_GE(ExclusiveAge, 1000);
  EXPECT_EQ(Mouse->chain, panel_lists::Nothing);  // the panel closed
  // The picture was kept in the map buffer 16 pixels right of the panel.
  MapScroll += 32;
  CopyMapToWork(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
  MapScroll -= 32;
  const std::vector<uint16_t> kept = Pixels(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height);
  FillPixelRegn(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height, 3);
  DrawRadarMap();
  EXPECT_EQ(Pixels(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height), kept);
}

}  // namespace
