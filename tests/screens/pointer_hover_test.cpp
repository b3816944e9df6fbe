// What is under the pointer: the button help's timing and its special rows, and the beginner
// hints chosen by mode and state.
#include <cstring>
#include <functional>
#include <string>

#include "city/game_state.h"
#include "world/houses.h"
#include "city/level_tables.h"
#include "world/team_data.h"
#include "world/flags.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/frame_tables.h"
#include "screens/game_flow.h"
#include "screens/hint_table.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/products.h"
#include "screens/screen_state.h"
#include "tests/screens/panel_fixture.h"

namespace {

// Drives UpdatePointerHover frame by frame and reads the outcome from the help boxes: box 1 holds
// a button's help, box 0 a hint. The delay and the button last noticed carry over between calls,
// so the order of steps matters.
class PointerHoverTest : public testsupport::PanelTest {
 protected:
  // The text box 1 shows, "" none.
  static std::string Help() { return HelpBoxes[1].open && HelpSlots[1].source ? HelpSlots[1].source : ""; }
  // A missing button ends just this helper, not the test, which goes on with the pointer where it
  // was. Set the panel that holds the button first.
  static void Over(int32_t id, int32_t dx = 2, int32_t dy = 2) {
    Button* b = FindButton(id);
    ASSERT_NE(b, nullptr) << id;
    PointAt(b->x + dx, b->y + dy);
  }
  // Frames until box 1 shows something, at most `limit`.
  static int32_t FramesUntilHelp(int32_t limit) {
    for (int32_t n = 1; n <= limit; ++n) {
      UpdatePointerHover();
      if (!Help().empty()) return n;
    }
    return -1;
  }
};

TEST_F(PointerHoverTest, AButtonsHelpComesAfterTwentyRestingFramesAndTheNextOneAtOnce) {
  Over(526);
  EXPECT_EQ(FramesUntilHelp(40), 21);  // one frame to notice the button, twenty at rest
  EXPECT_EQ(Help(), GetText(6));
  EXPECT_EQ(HelpDelay, -12);
  PointAt(400, 300);  // the map view: its button has no help row
  for (int32_t i = 0; i < 3; ++i) UpdatePointerHover();
  EXPECT_EQ(Help(), "");
  Over(527);
  // Two frames instead of 21: the help shown shortly before lets the next one skip the long rest,
  // and three frames over the map do not use that up.
  EXPECT_EQ(FramesUntilHelp(5), 2);
  EXPECT_EQ(Help(), GetText(7));
  // The close button of a panel screen.
  SetViewLayout(416);
  SetControlPanel(kPanelCityHall, 0, 0);
  Over(565);
  EXPECT_EQ(FramesUntilHelp(5), 2);
  EXPECT_EQ(Help(), GetText(11));
  // Switched off: no help at all.
  fIgnoreHelpBox = 1;
  Over(526);
  // Forty frames is well past the 21 a first help needs, so -1 means suppressed and not merely
  // late.
  EXPECT_EQ(FramesUntilHelp(40), -1);
}

TEST_F(PointerHoverTest, TheTableHoldsEveryRowOnceAndItsSpecialRows) {
  int32_t rows = 0, special = 0;
  // A row with id 0 ends the table. Comparing the row's address and not just its id catches
  // duplicates: a lookup by id gives one row, so one of two equal ids would fail.
  for (const ButtonHelp* r = ButtonHelpTable; r->id; ++r, ++rows) {
    special += r->special;
    EXPECT_EQ(FindButtonHelp(r->id), r) << r->id;
  }
  EXPECT_EQ(rows, kButtonHelpRows);
  EXPECT_EQ(special, 5);
  for (int32_t id : {699, 700, 701, 662, 728}) EXPECT_EQ(FindButtonHelp(id)->special, 1) << id;
}

TEST_F(PointerHoverTest, TheHouseTypeListsHelpFollowsTheRowAndClosesOutsideIt) {
  SetViewLayout(416);
  SetControlPanel(kPanelEstateAgent, 0, 0);
  Over(662, 10, 30);
  HoverItemY = 200;
  HelpDelay = 1;  // just after another button's help
  struct Step {
    int32_t item;
    bool shown;
  } steps[] = {{5, false},  // the list is noticed
               {5, false},  // the delay of 1 runs out, the row becomes the key
               {5, true},   {5, true}, {7, false}, {7, true}, {49, false}, {-1, false}};
  int32_t n = 0;
  for (const Step& s : steps) {
    // Row 5 needs two updates before its text opens on the third. Moving to 7 costs one closed
    // frame, then its text opens; 49 and -1 close the box at once.
    HoverItem = s.item;
    UpdatePointerHover();
    EXPECT_EQ(!Help().empty(), s.shown) << "step " << n;
    // Guards the lookup too: for item -1 HOUSES would be read before its start.
    if (s.shown) {
      EXPECT_EQ(Help(), GetText(HOUSES[s.item].nameText)) << "step " << n;
    }
    ++n;
  }
}

TEST_F(PointerHoverTest, TheTenantRowsExplainTheirZonesOnlyInTheFirstLanguage) {
  EmptyHousePool();
  HOUSE* h = HouseSlot(3);
  h->id = 9;
  h->state = 3;
  h->tenantType = 2;
  h->childKind = 1;
  SetViewLayout(416);
  SetControlPanel(kPanelTenants, 0, 0);
  // The hovered row is given as 0x6000 plus the house's slot, so this is 0x6003 for the record in
  // slot 3.
  HoverItem = 0x6000 + 3;
  struct Case {
    int32_t rx, ry, language;
    const char* text;  // "" none
  } cases[] = {
      {10, 5, 0, "Type of house"},
      {100, 5, 0, "Type of tenant living in house"},
      {150, 5, 0, "Stress level of tenant"},
      {200, 40, 0, "Strength of building"},
      {200, 5, 0, "Type of children being produced by tenant"},
      {300, 5, 0, "Time till next child is completed"},
      {10, 5, 1, ""},
  };
  for (const Case& c : cases) {
    Language = c.language;
    Button* rows = FindButton(728);
    PointAt(rows->x + c.rx, rows->y + c.ry);
    // Forgetting the button and leaving a delay of 1 makes each case start as a fresh arrival.
    // Four updates then cover noticing the button, the delay and the opening.
    HelpButton = nullptr;
    HelpDelay = 1;
    for (int32_t i = 0; i < 4; ++i) UpdatePointerHover();
    EXPECT_EQ(Help(), c.text) << c.rx << "," << c.ry;
  }
  Language = 0;
  h->id = 0;  // the house is gone
  UpdatePointerHover();
  EXPECT_EQ(Help(), "");
}

TEST_F(PointerHoverTest, HintsComeFromTheFirstRowOfTheModeThatHolds) {
  fIgnoreHints = 0;
  PointAt(600, 200);  // right half of the map view: the default place stays at x 128
  struct Case {
    const char* name;
    int32_t mode;
    std::function<void()> setup;
    int32_t text, x, y;
  } cases[] = {
      {"nothing done yet", kModeScrollMap, [] { Flags[101] = 1; }, 1023, 380, 48},
      {"no estate, second language", kModeScrollMap, [] { Flags[110] = 1; Language = 1; }, 548, 377, 390},
      {"no estate", kModeScrollMap, [] { Flags[110] = 1; }, 548, 438, 390},
      {"all done", kModeScrollMap, [] { Flags[110] = Flags[101] = 1; }, 0, 0, 0},
      {"a type not offered", kModeEstateAgent, [] { CurrHouseNo = 99; }, 531, 530, 180},
      {"a plot to choose", kModeEstateAgent, [] { CurrHouseNo = 99; Flags[109] = 1; }, 532, 128, 48},
      {"one estate", kModeWorldRadar, [] { TeamData[MyTeam].estates = 1; }, 536, 290, 48},
      {"two estates", kModeWorldRadar, [] { TeamData[MyTeam].estates = 2; }, 0, 0, 0},
      {"a mode without hints", kModeMessages, [] {}, 0, 0, 0},
      {"hints off", kModeScrollMap, [] { fIgnoreHints = 1; }, 0, 0, 0},
      {"the demonstration", kModeMessages, [] { DemoGame = 1; fGameActive = 1; }, 1019, 402, 20},
  };
  for (const Case& c : cases) {
    // Flags, language and switches are cleared before each setup; CurrHouseNo and the estate count
    // are not and carry over. In kModeScrollMap, Flags[101] alone gives 1023, Flags[110] alone
    // 548, and both together no hint.
    std::memset(Flags, 0, sizeof Flags);
    Language = 0;
    fIgnoreHints = 0;
    DemoGame = 0;
    fGameActive = 0;
    CurrentMode = c.mode;
    c.setup();
    HintChoice h = ChooseHint();
    EXPECT_EQ(h.text, c.text) << c.name;
    if (c.text) {
      EXPECT_EQ(h.x, c.x) << c.name;
      EXPECT_EQ(h.y, c.y) << c.name;
    }
  }
  DemoGame = 0;
  fGameActive = 0;
  Language = 0;
  // A hint that asks for a button blinks it, and the frame shows the hint in box 0.
  std::memset(Flags, 0, sizeof Flags);
  Flags[110] = 1;
  CurrentMode = kModeScrollMap;
  UpdatePointerHover();
  EXPECT_TRUE(FindButton(656)->flags & kButtonBlink);
  EXPECT_STREQ(HelpSlots[0].source, GetText(548));
  Flags[101] = 1;
  // With both flags set no row holds, so the call that opened box 0 now closes it.
  UpdatePointerHover();
  EXPECT_EQ(HelpBoxes[0].open, 0);
}

TEST_F(PointerHoverTest, AProductIsAvailableOnlyWhenPresentAndItsLevelsFlagIsSet) {
  PRODUCTS[3].present = 1;
  PRODUCTS[3].flagBelow10 = 60;
  // A flag number of 0 asks for no flag: at level 12 the product is available with Flags[60]
  // clear, while at level 2 flagBelow10 ties it to Flags[60].
  PRODUCTS[3].flagLevel10 = 0;
  LevelNo = 2;
  EXPECT_EQ(ProductAvailable(3), 0);
  Flags[60] = 1;
  EXPECT_EQ(ProductAvailable(3), 1);
  LevelNo = 12;
  Flags[60] = 0;
  EXPECT_EQ(ProductAvailable(3), 1);
  PRODUCTS[3].present = 0;
  EXPECT_EQ(ProductAvailable(3), 0);
  EXPECT_EQ(ProductAvailable(-1), 0);
  EXPECT_EQ(ProductAvailable(40), 0);
  LevelNo = 0;
  ResetBalanceTables();
}

}  // namespace
