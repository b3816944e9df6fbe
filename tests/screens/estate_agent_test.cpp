// The estate agent on MiniWorld: the list's boxes, the choice, the arrows and the layout switch,
// the count still available, and the placement with the map cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/game_state.h"
#include "city/house_build.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "screens/buttons.h"
#include "screens/estate_agent.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "tests/behaviour/mini_world.h"
#include "world/cursor.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

constexpr int32_t kMe = kTeamGreen;

// Plays the screen without a window: events go to EstateAgentEvent as plain numbers, and the
// pointer is a MouseObject of the fixture whose position the tests write directly. The limits,
// flags and cash are generous, so that a test only has to tighten the one restriction it is about.
class EstateAgentTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedMouse_ = Mouse;
    mouse_ = {};
    Mouse = &mouse_;
    // A map of 24 by 24 blocks, open inside and closed by a border of '#' on all four sides.
    std::vector<std::string> rows(24, std::string(24, '.'));
    rows.front() = rows.back() = std::string(24, '#');
    for (std::string& row : rows) row.front() = row.back() = '#';
    Map(rows);
    MyTeam = kMe;
    TEAMS[kMe].Active = 1;
    savedLevel_ = LevelNo;
    LevelNo = 30;  // no level restriction
    for (int32_t t = 0; t < kHouseTypeCount; ++t) {
      HOUSES[static_cast<size_t>(t)].perTeamLimit = 4;
      GameData.typeLimit[t] = 10;
      // Every house type that needs a flag gets it, so no type is missing for that reason; the
      // range test keeps the write inside the flag table.
      const int32_t flag = HOUSES[static_cast<size_t>(t)].requiredFlag;
      if (flag > 0 && flag < kFlagCount) Flags[flag] = 1;
    }
    TeamData[kMe].cash = 1000000;
    CurrHouseSet = 2;
    CurrHouseNo = kHouseDiner1;
    BoxPosn = 0;
    CurrDirn = 0;
    EstateAgentWide = 0;
    CurrentMode = kModeEstateAgent;
    // The map lies under the estate agent on the mode stack, so closing the screen is seen as a
    // return to kModeScrollMap.
    ModeStack[1] = kModeScrollMap;
    ModeDepth = 1;
    ModeChangeRequest = 0;
  }
  void TearDown() override {
    // mouse_ goes away with the fixture, so the global must not be left pointing at it.
    Mouse = savedMouse_;
    LevelNo = savedLevel_;
    ModeDepth = 0;
    MiniWorld::TearDown();
  }
  static int32_t Press(int32_t id, bool right = false) {
    // An event is one number: the button id with bits for the mouse button, and for a release one
    // more, joined by OR.
    return id | (right ? kEventRight : kEventLeft);
  }
  static int32_t Release(int32_t id) { return id | kEventLeft | kEventRelease; }
  // The pointer over the estate agent's map button at block (bx, by).
  void PointAtBlock(int32_t bx, int32_t by) {
    // Aims at the middle of a 16-unit block and turns it into the slanted view. With the origin at
    // 0, block (5, 5) gives rx = ry = 88, so overX is 0 and overY is 176 / 2 - 8 = 80.
    const int32_t rx = bx * 16 + 8 - Xorigin * 16, ry = by * 16 + 8 - Yorigin * 16;
    mouse_.overX = rx - ry;
    mouse_.overY = (rx + ry) / 2 - 8;
    mouse_.overId = kEstateAgentMapButton;
  }

  MouseObject mouse_{};
  MouseObject* savedMouse_ = nullptr;
  int32_t savedLevel_ = 0;
};

// The chosen type stays in its box and the rest of the set is laid out around it. With the first
// yard in box 2, the two boxes above have nothing to show and hold -1.
TEST_F(EstateAgentTest, TheListFillsItsBoxesAroundTheChosenType) {
  struct Case {
    const char* name;
    int32_t set, type, box;
    std::vector<int32_t> types;
  };
  const Case cases[] = {
      {"yards from box 2", 1, kHouseCement, 2, {-1, -1, kHouseCement, kHouseBrick, kHouseSteel}},
      {"yards from box 0", 1, kHouseBrick, 0, {kHouseBrick, kHouseSteel, -1, -1, -1}},
      {"the abodes' six boxes", 16, kHouseGhost, 2,
       {kHouseHoods, kHousePriest, kHouseGhost, kHouseHooker, kHouseNutter, kHouseSabotr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrHouseSet = c.set;
    CurrHouseNo = c.type;
    BoxPosn = c.box;
    const EstateListRows rows = EstateList();
    // Only the boxes in use are compared, since their number depends on the set: five for the
    // yards and six for the abodes.
    EXPECT_EQ(std::vector<int32_t>(rows.types.begin(), rows.types.begin() + EstateBoxCount()), c.types);
  }
  EXPECT_EQ(EstateBoxHeight(), 62);
  // The last case leaves six boxes in force. A row takes one pixel more than the box height, so 62
  // is still row 0 and 63 begins row 1; positions outside the list are held to rows 0 and 5.
  EXPECT_EQ(EstateListRow(62), 0);
  EXPECT_EQ(EstateListRow(63), 1);
  EXPECT_EQ(EstateListRow(-5), 0);
  EXPECT_EQ(EstateListRow(9999), 5);
}

TEST_F(EstateAgentTest, EmptyBoxesAreDeafAndATypeAtItsLimitCanBeChosen) {
  CurrHouseSet = 1;
  CurrHouseNo = kHouseCement;
  BoxPosn = 2;
  mouse_.overY = 10;  // box 0, empty
  EXPECT_FALSE(EstateAgentEvent(Press(662)));
  EXPECT_EQ(CurrHouseNo, kHouseCement);
  EXPECT_EQ(BoxPosn, 2);

  // A type the team has used up answers -1, not 0, and can still be picked; only an empty box
  // refuses the press.
  TeamData[kMe].housesByType[kHouseSteel] = 4;  // at its per-team limit: answers -1
  ASSERT_EQ(HouseTypeAllowed(kHouseSteel, 1, 0), -1);
  CursorPlot.stage = 2;
  // Five boxes stand 76 apart, so 314 falls in box 4. With Cement in box 2 that box holds Steel,
  // and the box pressed becomes the new BoxPosn.
  mouse_.overY = 4 * 76 + 10;
  EXPECT_TRUE(EstateAgentEvent(Press(662)));
  EXPECT_EQ(CurrHouseNo, kHouseSteel);
  EXPECT_EQ(BoxPosn, 4);
  EXPECT_EQ(CursorPlot.stage, 0);
  EXPECT_EQ(Flags[109], -1);
  // A right press on the list closes the screen.
  EstateAgentEvent(Press(662, true));
  EXPECT_EQ(CurrentMode, kModeScrollMap);
}

TEST_F(EstateAgentTest, ArrowsStepOverTheListedTypesAndTurnTheHouse) {
  CurrHouseSet = 2;
  CurrHouseNo = kHouseDiner1;
  BoxPosn = 0;
  EstateAgentEvent(0x150);  // down
  EXPECT_EQ(CurrHouseNo, kHouseBooze1);
  EXPECT_EQ(BoxPosn, 1);
  EstateAgentEvent(0x148);  // up
  // The second press up finds the first type already chosen and must change nothing.
  EstateAgentEvent(0x148);
  EXPECT_EQ(CurrHouseNo, kHouseDiner1);
  EXPECT_EQ(BoxPosn, 0);
  // A plot already begun, to show that turning the house starts the placement again: stage and
  // teamSlot both go back to 0.
  CursorPlot.stage = 1;
  CursorPlot.teamSlot = 5;
  EstateAgentEvent(0x14B);  // left: from 0 to 3
  EXPECT_EQ(CurrDirn, 3);
  EXPECT_EQ(CursorPlot.stage, 0);
  EXPECT_EQ(CursorPlot.teamSlot, 0);
  // One step right from 3 wraps round to 0, so the direction stays within 0 to 3.
  EstateAgentEvent(0x14D);
  EXPECT_EQ(CurrDirn, 0);
}

TEST_F(EstateAgentTest, TheLayoutSwitchKeepsTheChoiceAndSetButtonsStartTheListAgain) {
  CurrHouseNo = kHouseBooze1;
  // Not 0, so that a list started again by the layout switch would be noticed. The switch asks for
  // the same mode once more, while a set button really does go back to box 0.
  BoxPosn = 3;
  EstateAgentEvent(Release(654));
  EXPECT_EQ(EstateAgentWide, 1);
  EXPECT_EQ(ModeChangeRequest, 1);
  EXPECT_EQ(CurrentMode, kModeEstateAgent);
  EXPECT_EQ(CurrHouseNo, kHouseBooze1);
  EXPECT_EQ(BoxPosn, 3);
  EXPECT_EQ(CurrHouseSet, 2);
  EXPECT_TRUE(EstateAgentEvent(Release(660)));
  EXPECT_EQ(CurrHouseSet, 8);
  EXPECT_EQ(BoxPosn, 0);
}

TEST_F(EstateAgentTest, AChoiceWithNoOfferFallsBackToTheYards) {
  LevelNo = 0;  // type 3 alone is offered
  CurrHouseSet = 8;
  CurrHouseNo = kHouseGadget;
  // Neither the chosen set nor the yards hold an offered type at this level. The choice still
  // lands on set 1, type 0, so that it points at a real entry.
  CheckEstateChoice();
  EXPECT_EQ(CurrHouseSet, 1);
  EXPECT_EQ(CurrHouseNo, 0);
  EXPECT_EQ(CursorPlot.type, -1);  // the map cursor is told it may not be bought
}

TEST_F(EstateAgentTest, DamagedSavedChoicesStartAgainFromTheNewGames) {
  struct Case {
    int32_t type, set, box, dirn;
  };
  // Each row breaks one value, and one bad value replaces all four. The highest box depends on the
  // set: 5 is refused with set 2 but accepted with set 16 below, where 6 is the first one too
  // many.
  const Case cases[] = {{49, 2, 0, 0}, {3, 3, 0, 0}, {3, 2, 5, 0}, {3, 16, 6, 0}, {3, 2, 0, 4}, {-1, 2, 0, 0}};
  for (const Case& c : cases) {
    CurrHouseNo = c.type;
    CurrHouseSet = c.set;
    BoxPosn = c.box;
    CurrDirn = c.dirn;
    ResetEstateChoiceIfDamaged();
    EXPECT_EQ(std::vector<int32_t>({CurrHouseNo, CurrHouseSet, BoxPosn, CurrDirn}), std::vector<int32_t>({9, 2, 2, 1}));
  }
  CurrHouseNo = 40;
  CurrHouseSet = 16;
  BoxPosn = 5;
  CurrDirn = 3;
  ResetEstateChoiceIfDamaged();
  EXPECT_EQ(CurrHouseNo, 40);
  EXPECT_EQ(BoxPosn, 5);
}

TEST_F(EstateAgentTest, TheCountStillAvailable) {
  struct Case {
    int32_t inPlay, limit, owned, teamMax, shown;
  };
  // In the last three rows the smaller remainder counts: (3, 0) gives 0, (3, 3) gives 3 and (9, 2)
  // gives 2. In the first row nothing is left overall, but the team owns none and is still shown
  // 1.
  const Case cases[] = {{4, 4, 0, 4, 1}, {1, 4, 2, 2, 0}, {1, 4, 1, 4, 3}, {0, 9, 0, 2, 2}};
  for (const Case& c : cases) {
    GameData.typeCount[kHouseDiner1] = static_cast<int8_t>(c.inPlay);
    GameData.typeLimit[kHouseDiner1] = static_cast<int8_t>(c.limit);
    TeamData[kMe].housesByType[kHouseDiner1] = static_cast<uint8_t>(c.owned);
    HOUSES[kHouseDiner1].perTeamLimit = c.teamMax;
    EXPECT_EQ(EstateAvailable(kHouseDiner1), c.shown);
  }
}

TEST_F(EstateAgentTest, EntryClearsThePlotAndLaysThePanelOutByItsLayout) {
  for (int32_t wide : {0, 1}) {
    SCOPED_TRACE(wide);
    EstateAgentWide = wide;
    Flags[114] = 0;
    CursorPlot = {};
    // Filled with leftovers, so that the zeros below show what the entry clears.
    CursorPlot.stage = 2;
    CursorPlot.teamSlot = CursorPlot.tenant = 7;
    EnterEstateAgent();
    EXPECT_EQ(Flags[114], -1);
    EXPECT_EQ(CursorPlot.x, -1);
    EXPECT_EQ(CursorPlot.stage, 0);
    EXPECT_EQ(CursorPlot.teamSlot, 0);
    EXPECT_EQ(CursorPlot.tenant, 0);
    EXPECT_EQ(CursorPlot.type, CurrHouseNo);
    EXPECT_EQ(ViewRect.width, wide ? 512 : 640);
    const Button* list = FindButton(662);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x - PanelRect.x, wide ? 200 : 72);
  }
  // The layout is global state, so the narrow one is put back after the wide pass.
  SetViewLayout(0);
}

TEST_F(EstateAgentTest, TheViewCentresByTheLayoutShown) {
  std::vector<int32_t> origins;
  for (int32_t wide : {0, 1}) {
    EstateAgentWide = wide;
    SetViewOrigin(12, 12, kModeEstateAgent);
    origins.push_back(Xorigin);
  }
  // Not by the mode's row: a screen whose row has the 416-pixel panel.
  ASSERT_EQ(GameModes[kModeEstateAgent].panelWidth, 416);
  ASSERT_EQ(GameModes[kModeWorldRadar].panelWidth, 416);
  SetViewOrigin(12, 12, kModeWorldRadar);
  const int32_t byRow = Xorigin;
  // The mode's row would give (800 - 416) / 64 = 6. The narrow layout leaves a panel of 160,
  // giving 10 and a difference of -4; the wide one leaves 288, giving 8 and a difference of -2.
  EXPECT_EQ(origins[0] - byRow, (800 - 416) / 64 - (800 - 160) / 64);
  EXPECT_EQ(origins[1] - byRow, (800 - 416) / 64 - (800 - 288) / 64);
}

// One block owned by the team covers the whole map, and the house type has a small plot without
// margins, so the pointer at (5, 5) stands on ground that can be built on.
class EstatePlacementTest : public EstateAgentTest {
 protected:
  void SetUp() override {
    EstateAgentTest::SetUp();
    block_ = AddBlock(0, 0, 23, 23);
    HBlkList[block_].owner = kMe;
    HouseType& t = HOUSES[kHouseDiner1];
    t.width = t.depth = 2;
    t.plotMarginX = t.plotMarginY = 0;
    t.extraPlotX = t.extraPlotY = 20;
    CurrFunction = 3;
    CursorMapView = kCursorViewEstateAgent;
    CursorPlot = {};
    CursorPlot.type = kHouseDiner1;
    PointAtBlock(5, 5);
    // The press handler works from the plot as the cursor last judged it, so the cursor is
    // evaluated after the pointer has been placed, here and again between presses.
    EvaluateCursor(&cursor_);
  }
  OPPN cursor_{};
  int32_t block_ = 0;
};

TEST_F(EstatePlacementTest, ThreePressesSendThePlotAndCloseTheScreen) {
  ASSERT_EQ(CursorPlot.onSite, 1);
  EstateAgentEvent(Press(kEstateAgentMapButton));
  EXPECT_EQ(CursorPlot.stage, 1);
  EvaluateCursor(&cursor_);
  EstateAgentEvent(Press(kEstateAgentMapButton));
  EXPECT_EQ(CursorPlot.stage, 2);
  EvaluateCursor(&cursor_);
  ASSERT_EQ(CursorPlot.onSite, 1);
  // A copy, because the live plot need not survive the closing of the screen and the new house is
  // compared with it.
  const HousePlot plot = CursorPlot;
  const int32_t price = HouseCostOnSite(&plot, kMe);

  // One below the price: text 294, nothing sent, still at step 2.
  TeamData[kMe].cash = price - 1;
  // Emptied so that the commands run below can only come from this press.
  EmptyStreams();
  EstateAgentEvent(Press(kEstateAgentMapButton));
  EXPECT_EQ(CursorPlot.stage, 2);
  EXPECT_EQ(CurrentMode, kModeEstateAgent);
  Execute({});
  EXPECT_EQ(FirstHouse([](const HOUSE*) { return true; }), nullptr);

  TeamData[kMe].cash = price;
  EmptyStreams();
  EstateAgentEvent(Press(kEstateAgentMapButton));
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  SyncCount.store(AllowedSyncCount);
  // The order has to pass from the outbox into the stream before DoCommands can carry it out.
  FlushOutbox();
  DoCommands();
  const HOUSE* h = FirstHouse([](const HOUSE*) { return true; });
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, kHouseDiner1);
  EXPECT_EQ(h->owner, kMe);
  EXPECT_EQ(h->plotX, plot.x);
  EXPECT_EQ(h->plotW1, plot.plotW1);
  EXPECT_EQ(TeamData[kMe].cash, 0);
}

TEST_F(EstatePlacementTest, ARightPressRestartsThePlotOrCloses) {
  // With a plot begun, the first right press only gives up the plot; the second, at stage 0,
  // closes the screen.
  CursorPlot.stage = 2;
  EstateAgentEvent(Press(kEstateAgentMapButton, true));
  EXPECT_EQ(CursorPlot.stage, 0);
  EXPECT_EQ(CurrentMode, kModeEstateAgent);
  EstateAgentEvent(Press(kEstateAgentMapButton, true));
  EXPECT_EQ(CurrentMode, kModeScrollMap);
}

TEST_F(EstatePlacementTest, ABlockedPressMovesTheAnchorToTheNearestSideOfABuiltBlock) {
  const int32_t b = AddBlock(10, 10, 19, 19);
  HOUSE* h = AddHouse(kMe, kHouseDiner1, 11, 11, 15, 15);
  HBlkList[b].houses.set(h);
  // This block covers the pointer as well, so it would be a candidate for the anchor if it had a
  // house.
  HBlkList[block_].houses.set(nullptr);  // the first block has none: it is passed over
  struct Case {
    int32_t tx, ty, ax, ay;
  };
  // The built block runs from 10 to 19. From (11, 14) the left side is 1 away and the others 4 or
  // more, so the anchor becomes (10, 14); a point already on a side stays. teamSlot and tenant
  // carry the anchor's x and y here.
  const Case cases[] = {{11, 14, 10, 14}, {10, 14, 10, 14}, {18, 13, 19, 13}, {14, 11, 14, 10}};
  for (const Case& c : cases) {
    CursorPlot.onSite = 0;
    Xorigin = Yorigin = 0;
    const int32_t rx = c.tx * 16 + 8, ry = c.ty * 16 + 8;
    mouse_.overX = rx - ry;
    mouse_.overY = (rx + ry) / 2 - 8;
    EstateAgentEvent(Press(kEstateAgentMapButton));
    EXPECT_EQ(CursorPlot.teamSlot, c.ax);
    EXPECT_EQ(CursorPlot.tenant, c.ay);
  }
}

}  // namespace
}  // namespace behaviourtest
