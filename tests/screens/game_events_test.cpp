// The game events: the panel buttons' state changes and the orders they write into the merged
// stream, the letter shortcuts, the order under the pointer and the view centring.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/step_clock.h"
#include "host/events.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "tests/screens/status_line.h"
#include "tests/screens/events_fixture.h"
#include "world/flags.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/team_data.h"

namespace {

using Words = std::vector<uint16_t>;
using testsupport::EventsTest;

// Feeds event words, letters and pointer positions into the map screen's handling and checks the
// value handed back, the orders written to the merged stream and the changed globals. The two
// tables of cases share one pattern: the loop resets persons, houses and selection, the case's
// setup builds its scene, the call under test runs, and the results are compared. The other tests
// cover the shortcuts, the centring of the view and a click that travels through CheckMouse
// instead of arriving as a ready word.
constexpr int32_t kReleaseOn = 0x0E000000;
// The event word is one of these values combined with a button id such as 524 in the low bits. On
// and off differ in the bit 0x04, the left button is 0x02 and the right one 0x01, and a plain
// press lacks the release bit 0x08.
constexpr int32_t kReleaseOff = 0x0A000000;
constexpr int32_t kPress = 0x02000000;
constexpr int32_t kRight = 0x01000000;

// The stream holds 16-bit words, so an id is cut to that width before it is compared.
uint16_t W(int32_t v) { return static_cast<uint16_t>(v); }
uint16_t SlotOf(const OPPN* p) { return static_cast<uint16_t>(OppnSlot(p)); }

// A button that is not on the panel counts as not selected.
bool Selected(int32_t id) {
  const Button* b = FindButton(id);
  return b && b->selected;
}

struct EventCase {
  const char* name;
  std::function<void(EventsTest&)> setup;
  int32_t word;
  // This is 0 when the event was used up, or the word itself when the handler has no use for it
  // and passes it on.
  int32_t returned;
  // The expected words are a function because they name ids and slots of persons that exist only
  // after setup has run.
  std::function<Words()> sent;
  std::function<void()> check;
};

TEST_F(EventsTest, EachPanelWordChangesItsStateAndWritesItsOrder) {
  // The setups store their persons here and the expectations read them later through the reference
  // captures, so both must outlive the loop below.
  OPPN* a = nullptr;
  OPPN* b = nullptr;
  const EventCase cases[] = {
      {"slower at 8 sends speed 1 and deselects", [](EventsTest&) { GameSpeed = 8; SelectButtonById(524, 1); },
       kReleaseOn | 524, 0, [] { return Words{523, 1}; }, [] { EXPECT_FALSE(Selected(524)); }},
      {"faster at 16 sends nothing and deselects", [](EventsTest&) { GameSpeed = 16; SelectButtonById(525, 1); },
       kReleaseOn | 525, 0, [] { return Words{}; }, [] { EXPECT_FALSE(Selected(525)); }},
      {"faster at 4 doubles", [](EventsTest&) { GameSpeed = 4; }, kReleaseOn | 525, 0, [] { return Words{523, 8}; },
       [] {}},
      {"the left bit makes no difference", [](EventsTest&) { GameSpeed = 4; }, 0x0C000000 | 525, 0,
       [] { return Words{523, 8}; }, [] {}},
      {"pause", [](EventsTest&) {}, kReleaseOn | 526, 0, [] { return Words{526}; }, [] {}},
      {"a press on nothing while paused", [](EventsTest&) { GamePaused = 1; }, kPress | 512, 0,
       [] { return Words{526}; }, [] {}},
      {"a right click on nothing while running", [](EventsTest&) {}, kRight | 512, 0, [] { return Words{}; },
       [] {}},
      {"the move button chooses the move", [](EventsTest&) {}, kReleaseOn | 552, 0, [] { return Words{}; },
       [] { EXPECT_EQ(CurrFunction, 1); }},
      {"switching an order button off", [](EventsTest&) { CurrFunction = 6; }, kReleaseOff | 555, 0,
       [] { return Words{}; }, [] { EXPECT_EQ(CurrFunction, 0); }},
      {"cancel with an order resets the order only",
       [&](EventsTest&) {
         a = Character(MyTeam, 100, 100);
         SelectOppn(a);
         // With an order chosen, cancel drops only the order and the person stays selected. The
         // next case has no order, and there the same button clears the selection.
         CurrFunction = 1;
       },
       kReleaseOn | 556, 0, [] { return Words{}; },
       [] {
         EXPECT_EQ(CurrFunction, 0);
         EXPECT_EQ(NumSelected, 1);
       }},
      {"cancel without an order deselects",
       [&](EventsTest&) {
         a = Character(MyTeam, 100, 100);
         SelectOppn(a);
       },
       kReleaseOn | 556, 0, [] { return Words{}; }, [] { EXPECT_EQ(NumSelected, 0); }},
      {"wait lists the selected persons",
       [&](EventsTest&) {
         // The list order writes an id and a slot for each selected person and closes with a 0, so
         // two persons give 551, four words and the end mark. The third person must not appear.
         a = Character(MyTeam, 100, 100);
         b = Character(MyTeam, 200, 100);
         Character(MyTeam, 300, 100);  // not selected
         SelectOppn(a);
         SelectOppn(b);
       },
       kReleaseOn | 551, 0,
       [&] { return Words{551, W(a->id), SlotOf(a), W(b->id), SlotOf(b), 0}; }, [] {}},
      {"go home with everyone idle at home sends an empty list",
       [&](EventsTest& t) {
         HOUSE* hq = t.House(MyTeam, 44, 10, 10, 12, 12, 13, 11);
         TeamData[MyTeam].hq.set(hq);
         a = Character(MyTeam, 100, 100);
         // The person is inside the headquarters already, so he has no way home to take. The order
         // still goes out with just its end mark, and the chosen function is reset.
         a->sqf_inhouse = 1;
         a->currSite.set(hq);
         SelectOppn(a);
         CurrFunction = 1;
       },
       kReleaseOn | 559, 0, [] { return Words{559, 0}; }, [] { EXPECT_EQ(CurrFunction, 0); }},
      {"go home leaves undesirables out",
       [&](EventsTest&) {
         a = Character(MyTeam, 100, 100);
         b = Character(MyTeam, 100, 120);
         // This bit makes the person an undesirable. Two are selected but one is sent, and the
         // status text must go by the one sent.
         b->flags |= 0x800000;
         SelectOppn(a);
         SelectOppn(b);
       },
       kReleaseOn | 559, 0, [&] { return Words{559, W(a->id), SlotOf(a), 0}; },
       [] {
         ASSERT_NE(testsupport::DrainedStatusText(), nullptr);  // one of text 674's wordings, not the several-people 675
         EXPECT_STRNE(testsupport::DrainedStatusText(), GetText(675));
       }},
      {"auto repair sends on both states",
       [&](EventsTest&) {
         a = Character(MyTeam, 100, 100);
         // Nobody is selected here: the order goes to CurrOppn. Orders for the one current person
         // write the slot before the id, the reverse of the list orders, and have no end mark.
         CurrOppn = a;
       },
       kReleaseOff | 554, 0, [&] { return Words{554, SlotOf(a), W(a->id)}; }, [] {}},
      {"abort task of the current person",
       [&](EventsTest&) {
         a = Character(MyTeam, 100, 100);
         CurrOppn = a;
         CurrFunction = 7;
       },
       kReleaseOn | 583, 0, [&] { return Words{583, SlotOf(a), W(a->id)}; },
       [] { EXPECT_EQ(CurrFunction, 0); }},
      {"a right click on the screen panel closes the screen",
       [](EventsTest&) {
         SetMode(kModeCityHall);
         ModeChangeRequest = 0;
       },
       kRight | 536, 0, [] { return Words{}; },
       [] {
         // The setup opened the city hall from the map mode that the loop had set, so closing it
         // must lead back there.
         EXPECT_EQ(CurrentMode, kModeScrollMap);
         EXPECT_EQ(Flags[115], -1);
       }},
      {"the options button opens the options", [](EventsTest&) {}, kReleaseOn | 527, 0, [] { return Words{}; },
       [] { EXPECT_EQ(CurrentMode, kModeToInGameOpts); }},
      {"no yard shows text 662", [](EventsTest&) {}, kPress | 538, 0, [] { return Words{}; },
       [] { EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(662)); }},
      {"no factory opens the factory screen with no house", [](EventsTest&) {}, kReleaseOn | 545, 0,
       [] { return Words{}; },
       [] {
         EXPECT_EQ(CurrentMode, kModeFactory);
         EXPECT_EQ(CurrHouse, nullptr);
       }},
      {"an unknown id passes through", [](EventsTest&) {}, kReleaseOn | 0x3FF, kReleaseOn | 0x3FF,
       [] { return Words{}; }, [] {}},
      {"a key code passes through", [](EventsTest&) {}, 'x', 'x', [] { return Words{}; }, [] {}},
      {"nothing happened", [](EventsTest&) {}, 0, 0, [] { return Words{}; }, [] {}},
  };
  // Every case starts from the same idle map screen, because persons, houses, open modes or a
  // status text left by the previous case could change what an event does or what its check sees.
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetOppnList();
    NumSelected = 0;
    CurrOppn = nullptr;
    CurrFunction = 0;
    GamePaused = 0;
    GameSpeed = 1;
    ClearModeStack();
    CurrentMode = kModeScrollMap;
    StatusText = nullptr;
    std::memset(Flags, 0, sizeof Flags);
    EmptyHousePool();
    StartHouseList();
    c.setup(*this);
    // This throws away whatever the setup wrote to the stream, so that the next call returns the
    // words of the event alone.
    Sent();
    EXPECT_EQ(HandleGameEvent(c.word), c.returned);
    EXPECT_EQ(Sent(), c.sent());
    c.check();
  }
}

TEST_F(EventsTest, TheLetterShortcutsArmTheirButtonOnlyWhenItIsThere) {
  CurrFunction = 0;
  // A known letter returns 0 even when its button is missing, while a letter without a shortcut,
  // like the q below, comes back unchanged.
  EXPECT_EQ(TranslateShortcut('d'), 0);  // no Fixer panel: consumed silently
  EXPECT_EQ(CurrFunction, 0);
  EXPECT_EQ(Sent(), Words{});

  OPPN* fixer = Character(MyTeam, 100, 100);
  fixer->oppntype = 1;
  SelectOppn(fixer);
  CurrOppn = fixer;
  SetControlPanel(kPanelOnePerson, 0, 0);
  if (FindButton(555)) {
    EXPECT_EQ(TranslateShortcut('d'), 0);
    // The letter chooses order 6, the same one that button 555 switches off in the table above.
    EXPECT_EQ(CurrFunction, 6);
    EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(658));
  }
  EXPECT_EQ(TranslateShortcut('q'), 'q');
}

struct PointerCase {
  const char* name;
  std::function<void(EventsTest&)> setup;
  // The expected CurrFunction: negative values are orders found from what lies under the pointer,
  // 0 is none, and positive values are orders chosen by a button or letter.
  int32_t function;
};

TEST_F(EventsTest, TheOrderUnderThePointerFollowsSelectionAndPlace) {
  const PointerCase cases[] = {
      {"nothing selected", [](EventsTest&) {}, 0},
      {"a plain move",
       [](EventsTest& t) {
         OPPN* p = t.Character(MyTeam, 100, 100);
         SelectOppn(p);
         CurrOppn = p;
       },
       -1},
      {"an own undesirable",
       [](EventsTest& t) {
         OPPN* p = t.Character(MyTeam, 100, 100);
         p->flags |= 0x800000;
         SelectOppn(p);
         CurrOppn = p;
       },
       -7},
      {"an undesirable that is busy aborting",
       [](EventsTest& t) {
         OPPN* p = t.Character(MyTeam, 100, 100);
         p->flags |= 0x800000;
         // The scene is the previous one except for this action code, which alone turns the answer
         // from -7 into 0.
         p->actioncode = 0x200;
         SelectOppn(p);
         CurrOppn = p;
       },
       0},
      {"an armed person near a foreign one",
       [](EventsTest& t) {
         OPPN* p = t.Character(MyTeam, 100, 100);
         p->flags |= 0x2;
         SelectOppn(p);
         CurrOppn = p;
         // The foreign person stands 10 map units from the pointer's (400, 400), so being near is
         // enough and an exact hit is not needed.
         OPPN* enemy = t.Character(2, 410, 400);
         enemy->flags |= 0x4;
       },
       -2},
      {"a Gangster over a foreign house",
       [](EventsTest& t) {
         // The plot of tiles 24 to 26 lies under the pointer, and its owner is team 2, not the
         // player's.
         t.House(2, 20, 24, 24, 26, 26, 27, 25);
         OPPN* p = t.Character(MyTeam, 100, 100);
         p->oppntype = 2;
         SelectOppn(p);
         // The loop has zeroed TeamData, so the person must be put back into his team's record.
         TeamData[MyTeam].members.set(p);
       },
       -6},
      {"a taker-over over a house that may be taken",
       [](EventsTest& t) {
         HOUSE* h = t.House(2, 20, 24, 24, 26, 26, 27, 25);
         // The house needs this bit and the person the bit 0x8000 for the answer -8. Without them
         // the scene is close to the Gangster's above.
         h->flags |= 0x2000000;
         OPPN* p = t.Character(MyTeam, 100, 100);
         p->flags |= 0x8000;
         SelectOppn(p);
         TeamData[MyTeam].members.set(p);
       },
       -8},
      {"an own house stays a move",
       [](EventsTest& t) {
         t.House(MyTeam, 20, 24, 24, 26, 26, 27, 25);
         OPPN* p = t.Character(MyTeam, 100, 100);
         // The same kind of person over the same plot gave -6 when the house was foreign, so the
         // owner makes the difference.
         p->oppntype = 2;
         SelectOppn(p);
         TeamData[MyTeam].members.set(p);
       },
       -1},
      {"one fetcher near an object",
       [](EventsTest& t) {
         OPPN* p = t.Character(MyTeam, 100, 100);
         // Fetching needs a matching pair of bits: 0x400 on the person and 0x800 on the object.
         p->flags2 |= 0x400;
         SelectOppn(p);
         CurrOppn = p;
         OPPN* thing = AllocOppn();
         AddOppn(&ProtoOppn, thing, 405, 400);
         thing->flags2 |= 0x800;
       },
       -9},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    FillMapFlags(kMapFree);
    std::memset(TeamData, 0, sizeof(TeamRecord) * kTeamRecords);
    NumSelected = 0;
    CurrOppn = nullptr;
    // No case expects -3, so a call that left the function untouched would fail in each of them.
    CurrFunction = -3;
    c.setup(*this);
    PointerAtMap(400, 400);
    GetPointerAction();
    EXPECT_EQ(CurrFunction, c.function);
    // Of these cases only the fetch one leaves a target behind.
    EXPECT_EQ(PointerTarget != nullptr, c.function == -9);
  }
  CurrFunction = 4;  // a chosen order stays
  GetPointerAction();
  EXPECT_EQ(CurrFunction, 4);
}

TEST_F(EventsTest, CentringPutsTheBlockMidViewAndASmoothScrollKeepsTheOrigin) {
  SetViewOrigin(30, 30, -1);
  const int32_t w = (800 - GameModes[kModeScrollMap].panelWidth) / 64, h = ViewRect.height / 32;
  // From the middle block, going to the left edge lowers x and raises y by w, and going to the top
  // edge lowers both by h. With w 9 and h 8, block (30, 30) would give the origin (13, 31).
  EXPECT_EQ(Xorigin, 30 - w - h);
  EXPECT_EQ(Yorigin, 30 + w - h);
  SetViewOrigin(0, 0, -1);
  EXPECT_GE(Yorigin, 2);
  SetViewOrigin(9999, -50, -1);  // clamped to the map
  // The x of 9999 is cut to kMapSize before the same half view is taken off.
  EXPECT_EQ(Xorigin, kMapSize - w - h);

  HOUSE* house = House(MyTeam, 20, 40, 40, 42, 42, 43, 41);
  Xorigin = 5;
  Yorigin = 6;
  CentreViewOnObject(house);
  EXPECT_EQ(Xorigin, 5);
  EXPECT_EQ(Yorigin, 6);
  // The deltas are saved now because CentreViewOn clears them. Added to the old origin they must
  // give the place that the direct centring jumps to.
  const int32_t dx = ScrollDeltaX, dy = ScrollDeltaY;
  CentreViewOn(house);
  EXPECT_EQ(Xorigin, 5 + dx);
  EXPECT_EQ(Yorigin, 6 + dy);
  EXPECT_EQ(ScrollDeltaX, 0);  // every centring drops a pending scroll
}

// A click fed as system events reaches the same handling as the synthetic word: the faster
// button, pressed and released over it, doubles the speed.
TEST_F(EventsTest, AClickFedAsSystemEventsSendsWhatItsWordSends) {
  const Button* faster = FindButton(525);
  ASSERT_NE(faster, nullptr);
  GameSpeed = 4;
  Sent();
  PointAt(faster->x + faster->width / 2, faster->y + faster->height / 2);
  Click(host::MouseButton::kLeft, faster->x + faster->width / 2, faster->y + faster->height / 2);
  Words sent;
  // A click may need several calls to get from press to release, so the loop runs until the first
  // words appear and gives up after 50.
  for (int32_t frame = 0; frame < 50 && sent.empty(); ++frame) {
    HandleGameEvent(CheckMouse(0));
    sent = Sent();
  }
  EXPECT_EQ(sent, (Words{523, 8}));
}

}  // namespace
