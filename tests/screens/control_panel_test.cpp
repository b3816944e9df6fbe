// The control panel: the button set of every panel id, the one-person panel, the screen exit
// test, the button feedback and the in-game frame's buttons.
#include <functional>
#include <string>
#include <vector>

#include "world/houses.h"
#include "host/clock.h"
#include "world/team_data.h"
#include "world/flags.h"
#include "platform/game_globals.h"
#include "platform/balance.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/subactions.h"
#include "screens/buttons.h"
#include "platform/frame_map.h"
#include "screens/help_boxes.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_flow.h"
#include "city/house_commands.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"
#include "world/selection.h"
#include "tests/screens/panel_fixture.h"
#include "world/objects.h"

namespace {

using Ids = std::vector<int32_t>;

// The house is a member of the fixture, not of the house pool, and CurrHouse points straight at
// it. A test that changes house_ therefore changes the current house, and one that needs pool
// houses copies it.
class ControlPanelTest : public testsupport::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    house_ = {};
    house_.id = 5;
    // MyTeam is read after the base set-up has run, so the house counts as the player's own; rows
    // about a foreign house overwrite the owner.
    house_.owner = MyTeam;
    house_.state = 3;
    house_.type = 20;
    house_.tenantType = 14;
    house_.workShown = -1;
    CurrHouse = &house_;
    CurrHouseID = 5;
  }
  HOUSE house_{};
};

// One row of the table: first and second go unchanged to SetControlPanel as its two arguments.
// Both lists are compared as vectors, so the order of the buttons counts as well as which ones are
// there.
struct PanelCase {
  const char* name;
  int32_t id, first, second;
  Ids shown;
  Ids selected;  // screen buttons
};

// The rows run one after another on the same global state, and the last one, the tenants' panel,
// is still installed when the unknown id is tried. A new last row would also change what the
// checks after the loop must expect.
TEST_F(ControlPanelTest, EveryPanelIdInstallsItsButtonsAndAnUnknownOneKeepsThePrevious) {
  TeamData[MyTeam].taxDueDay = 0;  // due today
  house_.tenantType = 0;           // a family
  // With no product present the factory rows stay below the six at which the page buttons 673 to
  // 676 appear, so those ids are missing from the expected lists.
  for (ProductType& p : PRODUCTS) p.present = 0;
  // Gives the row "a running mission", which passes 1, something to show: it gets button 532 as
  // well as 565, while slot 4 gets 565 alone.
  TeamData[MyTeam].missions[1][1] = 1;
  TeamData[MyTeam].missions[1][4] = 7;
  const PanelCase cases[] = {
      {"nothing", kPanelNone, 0, 0, {}, {}},
      {"a foreign person", kPanelOnePerson, 0, 0, {531, 556}, {}},
      {"several", kPanelSeveral, 0, 0, {551, 559, 556}, {}},
      {"world radar, owned block", kPanelWorldRadar, -1, 0, {706, 565}, {542}},
      {"city hall, tax due", kPanelCityHall, 0, 0, {689, 565}, {543}},
      {"a running mission", kPanelMissions, 1, 0, {532, 565}, {}},
      {"a mission slot out of range", kPanelMissions, 4, 0, {565}, {}},
      {"a person died", kPanelPersonDied, 0, 0, {}, {}},
      {"an own house", kPanelHouseData, 0, 0, {566, 604, 590, 580, 631, 557, 565}, {}},
      {"an own site", kPanelSiteData, 0, 0, {566, 565}, {}},
      {"a yard", kPanelResource, 0, 0, {567, 580, 631, 557, 565}, {}},
      {"a factory, short list", kPanelFactory, -1, 0, {565}, {545}},
      {"a factory, a product chosen", kPanelFactory, 3, 1, {567, 672, 631, 557, 565}, {545}},
      {"a utility", kPanelUtility, 35, 0, {567, 631, 557, 565}, {}},
      {"an abode", kPanelAbodes, 0, 0, {581, 631, 557, 565}, {}},
      {"the same tool", kPanelToolData, 2, 2, {565}, {}},
      {"another tool", kPanelToolData, 2, 3, {603, 565}, {}},
      {"a tenant chosen", kPanelAssignTenant, 14, 0, {565}, {}},
      {"gadgets, middle rows", kPanelEditGadgets, 2, 10, {640, 641, 565}, {}},
      {"police", kPanelPolice, 1, 0, {565}, {642}},
      {"prison, an inmate", kPanelPrison, 1, 0, {646, 557, 565}, {}},
      {"messages", kPanelMessages, 0, 0, {649, 650, 651, 565}, {647}},
      // Level 0 offers only the first diner, of the first businesses' set.
      {"estate agent", kPanelEstateAgent, 0, 0, {654, 658, 653, 565}, {656}},
      {"all men, nobody selected", kPanelAllMen, 20, 3, {692, 693, 565}, {690}},
      {"homebase", kPanelHomebase, 0, 0,
       {567, 701, 699, 700, 702, 703, 631, 557, 565, 677, 678, 680, 589}, {541}},
      {"tenants", kPanelTenants, 3, 20, {726, 727, 725, 565}, {724}},
  };
  for (const PanelCase& c : cases) {
    SetControlPanel(c.id, c.first, c.second);
    EXPECT_EQ(Shown(), c.shown) << c.name;
    EXPECT_EQ(SelectedScreenButtons(), c.selected) << c.name;
    // Moves the selection away between rows, so that a screen button selected by one row is not
    // still selected in the next: city hall selects 543, and the mission row right after it
    // expects none.
    SelectButtonById(535, 1);
  }
  // Kept to show that an unknown id leaves the very same button list installed, not an equal one.
  Button* before = Mouse->chain;
  // Cleared first, so that the text compared below can only come from the call with the unknown
  // id.
  StatusText = nullptr;
  SetControlPanel(0x2AB, 0, 0);
  EXPECT_EQ(Mouse->chain, before);
  EXPECT_EQ(FindButton(726)->id, 726);  // the tenants' buttons still answer
  EXPECT_STREQ(StatusText, "Null Mode initialised.....?....");
  // PRODUCTS is a global table that outlives the fixture, so the products switched off above are
  // put back for later tests.
  ResetBalanceTables();
}

// No row names a panel: RefreshControlPanel must find the buttons from the one selected person, by
// type, team, tool, health and action code. The foreign and the knocked-out Worker have a hospital
// too, yet get only 531 and 556.
TEST_F(ControlPanelTest, ThePersonPanelFollowsThePersonAndTheTeam) {
  struct Case {
    const char* name;
    int32_t type, team;
    std::function<void(OPPN*)> setup;
    bool hospital;
    Ids shown;
    // Buttons selected in the panel's own list, such as 554 for the Fixer, where PanelCase lists
    // screen buttons.
    Ids selected;
  } cases[] = {
      {"a Fixer repairing by itself", 1, 1, [](OPPN* p) { p->tool = 11; }, false, {551, 555, 554, 559, 531, 556}, {554}},
      {"a Fixer with a tool", 1, 1, [](OPPN* p) { p->tool = 3; }, false, {551, 555, 554, 559, 531, 556}, {}},
      {"a Gangster", 2, 1, [](OPPN*) {}, false, {551, 592, 559, 531, 556}, {}},
      {"a Gangster, a hospital", 2, 1, [](OPPN*) {}, true, {551, 592, 560, 559, 531, 556}, {}},
      {"a foreign Worker", 0, 2, [](OPPN*) {}, true, {531, 556}, {}},
      {"a knocked-out Worker", 0, 1, [](OPPN* p) { p->htk = 0; }, true, {531, 556}, {}},
      {"a tenant", 4, 1, [](OPPN*) {}, false, {551, 559, 531, 556}, {}},
      {"a Hood at work", 13, 1, [](OPPN*) {}, false, {583, 531, 556}, {}},
      {"a Hood turning back", 13, 1, [](OPPN* p) { p->actioncode = 0x200; }, false, {531, 556}, {}},
      {"a dog", 18, 1, [](OPPN*) {}, false, {531, 556}, {}},
  };
  for (const Case& c : cases) {
    ResetOppnList();
    // The count is cleared together with the person list, because each row makes a new person and
    // must end with exactly one selected.
    NumSelected = 0;
    CurrOppn = nullptr;
    // The two Gangster rows differ only in this entry, and button 560 appears only when it is 1.
    TeamData[MyTeam].completedByType[34] = c.hospital ? 1 : 0;
    OPPN* p = Person(c.type, c.team);
    c.setup(p);
    Select(p);
    RefreshControlPanel();
    EXPECT_EQ(CurrOppn, p) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
    Ids selected;
    // Mouse->chain points at Buttons lying next to each other in memory, ended by one whose
    // pointerSprite is 0, so the walk is a plain increment.
    for (Button* b = Mouse->chain; b->pointerSprite != 0; ++b)
      if (b->selected) selected.push_back(b->id);
    EXPECT_EQ(selected, c.selected) << c.name;
  }
}

TEST_F(ControlPanelTest, TheFactoryShowsItsPagesFromSixAvailableProducts) {
  for (ProductType& p : PRODUCTS) p.present = 0;
  for (int32_t available : {5, 6}) {
    // The products of the first pass are not cleared: the second sets 10 to 15 over the earlier 10
    // to 14, which brings the count from five to exactly six.
    for (int32_t p = 0; p < available; ++p) {
      PRODUCTS[10 + p].present = 1;
      PRODUCTS[10 + p].flagBelow10 = PRODUCTS[10 + p].flagLevel10 = 0;
    }
    // With an offset of 5 the second page button, 674, is the selected one, but only once six
    // products make the pages visible.
    GadgetOffset = 5;
    SetControlPanel(kPanelFactory, 3, 1);
    int32_t pages = 0;
    // visible is 0 or 1, so the sum is the number of page buttons shown: all four or none.
    for (int32_t id = 673; id <= 676; ++id) pages += FindButton(id)->visible;
    EXPECT_EQ(pages, available >= 6 ? 4 : 0) << available;
    EXPECT_EQ(FindButton(674)->selected, available >= 6 ? 1 : 0) << available;
  }
  GadgetOffset = 0;
  ResetBalanceTables();
}

// In the mode of a panel screen a refresh must not replace the installed buttons, yet CurrOppn and
// CurrOppnID still have to follow the selection. One selected person becomes the current one; with
// two there is no single person, and CurrOppn becomes null.
TEST_F(ControlPanelTest, RefreshingDuringAPanelScreenOnlyKeepsTheCurrentPersonUpToDate) {
  OPPN* a = Person(0, 1);
  OPPN* b = Person(0, 1);
  Select(b);
  CurrOppn = a;  // no longer selected
  CurrentMode = kModeHouseData;
  SetControlPanel(kPanelHouseData, 0, 0);
  Button* houseList = Mouse->chain;
  RefreshControlPanel();
  EXPECT_EQ(CurrOppn, b);
  EXPECT_EQ(CurrOppnID, b->id);
  EXPECT_EQ(Mouse->chain, houseList);
  Select(a);
  RefreshControlPanel();
  EXPECT_EQ(CurrOppn, nullptr);
}

// The argument of Deselect decides about the panel: 0 closes it, 1 keeps it. With nothing selected
// even 0 leaves the panel alone.
TEST_F(ControlPanelTest, DeselectingClearsTheSelectionAndThePanelUnlessKept) {
  OPPN* a = Person(0, 1);
  OPPN* b = Person(2, 1);
  Deselect(0);  // nothing selected: no panel change
  SetControlPanel(kPanelSeveral, 0, 0);
  Button* several = Mouse->chain;
  Deselect(0);
  EXPECT_EQ(Mouse->chain, several);

  DeselectOppn(a);  // not selected
  EXPECT_EQ(NumSelected, 0);
  Select(a);
  Select(b);
  Deselect(1);
  EXPECT_EQ(NumSelected, 0);
  EXPECT_FALSE(a->sqf_selected || b->sqf_selected);
  EXPECT_EQ(Mouse->chain, several);

  Select(a);
  Select(b);
  CurrOppn = b;
  // Taking the current person out closes the panel and clears CurrOppn although another person is
  // still selected; nobody moves up to take the place.
  DeselectOppn(b);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_EQ(CurrOppn, nullptr);
  EXPECT_EQ(Mouse->chain, panel_lists::Nothing);
  Select(b);
  Deselect(0);
  EXPECT_EQ(Mouse->chain, panel_lists::Nothing);
  EXPECT_EQ(NumSelected, 0);
}

TEST_F(ControlPanelTest, ADeselectSubactionDeselectsTheCurrentPersonAndItsPanel) {
  OPPN* a = Person(0, 1);
  OPPN* b = Person(2, 1);
  Select(a);
  Select(b);
  CurrOppn = b;
  SetControlPanel(kPanelSeveral, 0, 0);
  SubactionCall call;
  b->subaction = satDeselect;
  SatDeselect(b, call);
  // The effects are checked after the queued local events have been drained, since the screen's
  // side of a deselection is handled there.
  DrainLocalEvents();
  EXPECT_EQ(b->sqf_selected, 0);
  EXPECT_EQ(a->sqf_selected, 1);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_EQ(CurrOppn, nullptr);
  EXPECT_EQ(Mouse->chain, panel_lists::Nothing);

  // One not selected is left as it is.
  SatDeselect(b, call);
  DrainLocalEvents();
  EXPECT_EQ(NumSelected, 1);
}

// An answer of 1 covers two outcomes, told apart by mode and stack. If the mode stays, the screen
// is only to be rebuilt; if the stack has been emptied, the screen was left for the map.
TEST_F(ControlPanelTest, TheScreenExitEndsByTimeHouseAndMapClicks) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    // Both are in ticks, 60 to the second. 59 ticks against a time-out of 60 answer 0 and 60 ticks
    // answer 1; a time-out of 0 means none, so even 500 ticks change nothing.
    int32_t timeout, ticks;
    bool house;
    int32_t answer;
    int32_t mode;  // current mode after the call
    Ids stack;
  } cases[] = {
      {"no time-out", [] {}, 0, 500, true, 0, kModeHouseData, {1}},
      {"a second not yet", [] {}, 60, 59, true, 0, kModeHouseData, {1}},
      {"a second", [] {}, 60, 60, true, 1, kModeHouseData, {1}},
      {"asked to rebuild", [] { ScreenLeave = 1; }, 0, 0, true, 1, kModeHouseData, {1}},
      {"the house changed", [] { CurrHouse->visited = 1; }, 0, 0, true, 1, kModeHouseData, {1}},
      {"the house is dying", [] { CurrHouse->state = 6; }, 0, 0, true, 1, kModeScrollMap, {}},
      {"a foreign house we left", [] { CurrHouse->owner = 2; }, 0, 0, true, 1, kModeScrollMap, {}},
      {"a foreign house we hold", [] { CurrHouse->owner = 2; CurrHouse->presence[1] = 1; }, 0, 0, true, 0,
       kModeHouseData, {1}},
      {"a right click", [] { MapRightClick = 1; }, 0, 0, false, 1, kModeScrollMap, {}},
      {"a right click and a dying house", [] { MapRightClick = 1; CurrHouse->state = 6; }, 0, 0, true, 1,
       kModeScrollMap, {}},
      {"a left click", [] { MapLeftClick = 1; }, 0, 0, false, 1, kModeScrollMap, {}},
  };
  for (const Case& c : cases) {
    // The rows alter the shared house, so its state, owner, visited and presence are put back
    // before each one.
    house_.state = 3;
    house_.owner = MyTeam;
    house_.visited = 0;
    house_.presence[1] = 0;
    CurrHouse = &house_;
    ClearModeStack();
    // Entries start at index 1, hence the increment before the write; ModeDepth is then both the
    // count and the index of the top entry.
    ModeStack[++ModeDepth] = kModeScrollMap;
    CurrentMode = kModeHouseData;
    ModeChangeRequest = 0;
    StartScreen();
    // Runs after StartScreen, so that a click or a request to leave comes up while the screen is
    // already open. The ticks are counted from there as well.
    c.setup();
    host::RunManualTicks(c.ticks);
    EXPECT_EQ(CheckScreenExit(c.house ? &house_ : nullptr, c.timeout), c.answer) << c.name;
    EXPECT_EQ(CurrentMode, c.mode) << c.name;
    EXPECT_EQ(Ids(ModeStack + 1, ModeStack + 1 + ModeDepth), c.stack) << c.name;
    EXPECT_EQ(MapLeftClick + MapRightClick, 0) << c.name;
  }
  EXPECT_EQ(ModeBeforeMap, kModeHouseData);
}

TEST_F(ControlPanelTest, AScreenWithATimeOutRebuildsEverySecondWithoutLoadingItsBackground) {
  // The callbacks are lambdas that capture nothing, so they can reach these counters only because
  // they are static. Statics keep their values between runs, hence the reset below.
  static int32_t builds, frames;
  static void* background;
  builds = frames = 0;
  background = nullptr;
  CurrentMode = kModeCityHall;
  ClearModeStack();
  ModeStack[++ModeDepth] = kModeScrollMap;
  ModeChangeRequest = 0;
  PanelScreen screen{nullptr, 60, true, false,
                     [] {
                       ++builds;
                       // Only a build that finds no picture sets one. The address of builds serves
                       // merely as a pointer that is not null and can be compared afterwards.
                       if (!BackgroundPic) BackgroundPic = background = &builds;
                       SetControlPanel(kPanelCityHall, 0, 0);
                     },
                     [](int32_t) {
                       // Leaving the mode on frame 70 is what ends RunPanelScreen.
                       if (++frames == 70) PopMode();
                     }};
  // Lets the builds be worked out from the time passed: 207 ticks give 207 / 60 = 3 rebuilds on
  // top of the first build.
  const int32_t start = InternalClock;
  RunPanelScreen(screen);
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  EXPECT_EQ(frames, 70);
  // 69 frames of 3 ticks: three builds, each a second apart.
  EXPECT_EQ(builds, 1 + (InternalClock - start) / 60);
  EXPECT_EQ(BackgroundPic, background);
  EXPECT_EQ(Mouse->chain, panel_lists::Nothing);  // the panel closed
}

TEST_F(ControlPanelTest, ARefusedClickWithoutTextAnimatesThePointerAndSoundsOnlyOverTheMap) {
  // Selected first, so that finding it deselected afterwards is the work of ButtonFeedback.
  SelectButtonById(541, 1);
  EXPECT_EQ(ButtonFeedback(0, 541), 0);
  EXPECT_EQ(FindButton(541)->selected, 0);
  EXPECT_EQ(HelpSlots[1].text[0], 0);
  // The animation is a list of pointer numbers ended by 0; here it alternates between the two
  // refused pointers, five times each.
  const int32_t* anim = PointerAnim;
  ASSERT_NE(anim, nullptr);
  int32_t n = 0;
  for (; anim[n]; ++n) EXPECT_EQ(anim[n], n % 2 ? kPointerRefusedB : kPointerRefusedA);
  EXPECT_EQ(n, 10);
  ButtonFeedback(294, 0);
  EXPECT_NE(HelpSlots[1].text[0], 0);
}

// Each request is posted, then drained. The checks between the two steps show that posting alone
// changes nothing on the screen.
TEST_F(ControlPanelTest, TheHouseCommandsRequestsReachTheScreensOnlyWhenDrained) {
  // A woken tenant becomes the selection.
  OPPN* tenant = Person(kCharTenantM, MyTeam);
  PostPersonEvent(LocalEventKind::kTenantWoken, tenant);
  EXPECT_EQ(tenant->sqf_selected, 0);
  DrainLocalEvents();
  EXPECT_EQ(tenant->sqf_selected, 1);
  EXPECT_EQ(CurrOppn, tenant);

  // Houses of the pool, the current one like the fixture's.
  HOUSE* mine = AllocHouse();
  HOUSE* other = AllocHouse();
  *mine = house_;
  other->id = 6;
  CurrHouse = mine;

  // A changed house rebuilds the screen only when it is the current house.
  ScreenLeave = 0;
  PostHouseEvent(LocalEventKind::kHouseChanged, other);
  DrainLocalEvents();
  EXPECT_EQ(ScreenLeave, 0);
  PostHouseEvent(LocalEventKind::kHouseChanged, mine);
  DrainLocalEvents();
  EXPECT_EQ(ScreenLeave, 1);

  // A refusal's text comes up at the pointer.
  PostLocalEvent({LocalEventKind::kButtonFeedback, 669});
  EXPECT_EQ(HelpSlots[1].text[0], 0);
  DrainLocalEvents();
  EXPECT_NE(HelpSlots[1].text[0], 0);

  // An upgrade begun on the current house puts panel 568 up while the Upgrade button is there.
  SetControlPanel(kPanelResource, 0, 0);
  // The button set of the resource panel, recorded as the reference for what an upgrade puts up.
  const Ids resource = Shown();
  for (const HOUSE* h : {other, mine}) {
    // Installed anew on each pass, because the pass for the current house replaces it.
    SetControlPanel(kPanelHouseData, 0, 0);
    // The button has to be in the installed list, not visible: FindButton also finds hidden ones.
    ASSERT_NE(FindButton(574), nullptr);
    const Ids houseData = Shown();
    PostHouseEvent(LocalEventKind::kUpgradeStarted, h);
    DrainLocalEvents();
    EXPECT_EQ(Shown(), h == mine ? resource : houseData);
  }
  SetControlPanel(kPanelNone, 0, 0);
  PostHouseEvent(LocalEventKind::kUpgradeStarted, mine);
  DrainLocalEvents();
  EXPECT_EQ(FindButton(574), nullptr);
  // CurrHouse points into the pool, so it is cleared before the pool is emptied.
  CurrHouse = nullptr;
  EmptyHousePool();
}

TEST_F(ControlPanelTest, TheFrameHasItsTenScreenButtonsAndStartsWithTheRightOnesHidden) {
  const int32_t ids[] = {541, 642, 543, 545, 542, 656, 690, 724, 647, 544};
  // Within each group of three the step is 35, one pixel more than the width of 34; the gaps
  // between the groups are wider.
  const int32_t xs[] = {233, 268, 303, 347, 382, 417, 462, 497, 532, 578};
  for (int32_t i = 0; i < 10; ++i) {
    Button* b = FindButton(ids[i]);
    ASSERT_NE(b, nullptr) << ids[i];
    EXPECT_EQ(b->x, xs[i]) << ids[i];
    EXPECT_EQ(b->y, 457) << ids[i];
    EXPECT_EQ(b->width, 34) << ids[i];
    EXPECT_EQ(b->height, 25) << ids[i];
    EXPECT_EQ(b->groupMask, kScreenButtonGroup) << ids[i];
  }
  // SetupGamePanel showed these; 535 takes no click, the hidden edges do.
  for (int32_t id : {544, 524, 525}) EXPECT_EQ(FindButton(id)->visible, 1) << id;
  EXPECT_EQ(FindButton(535)->enabled, 0);
  EXPECT_EQ(FindButton(514)->enabled, 1);
  EXPECT_EQ(FindButton(514)->visible, 0);
  // The mission buttons belong to no list.
  for (int32_t id : {718, 719, 720}) EXPECT_EQ(FindButton(id), nullptr);
  PointAt(400, 0);
  // The pointer is at the top edge, over 514. That button is invisible but enabled, which is
  // enough for it to be reported.
  CheckMouse(0);
  EXPECT_EQ(Mouse->overId, 514);
}

}  // namespace
