// The house screens' shared buttons and the complaints browser: what each asks, what it sends,
// and what a refusal or a cancelled question leaves alone.
#include <functional>
#include <utility>
#include <vector>

#include "city/markers.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "screens/frame_display.h"
#include "world/selection.h"
#include "screens/buttons.h"
#include "screens/game_events.h"
#include "screens/house_buttons.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/popups.h"
#include "screens/screen_state.h"
#include "tests/screens/status_line.h"
#include "tests/screens/events_fixture.h"
#include "world/flags.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/map_view.h"
#include "world/step_counters.h"
#include "world/team_data.h"
#include "screens/frame_display.h"
#include "screens/scrolling.h"

namespace {

using Words = std::vector<uint16_t>;
using testsupport::EventsTest;

// Hands button events to HandleGameEvent and checks the question or status text that comes up, the
// words sent and the state that changed. A question is asked and answered within the same call, so
// its key has to be in LastKey beforehand. Afterwards its text and value are read from
// MessageRing[kSpareMessage]. The house buttons work on the house that CurrHouse and CurrHouseID
// name together. Sent() empties what it returns, so a bare call to it discards words left from the
// setup. The last tests follow the complaints browser from house to house and the marker buttons
// as they move the view.
constexpr int32_t kReleaseOn = 0x0E000000;
// The high bits of an event say what happened and the low ones carry the button's number, so
// kPress | 546 is a press of button 546.
constexpr int32_t kPress = 0x02000000;
// The two rows lie 20 apart so that kBrokenRow + 5, used below as a row past the broken type's
// own, does not run into the cordon's.
constexpr int32_t kBrokenRow = 40;
constexpr int32_t kCordonRow = 60;

uint16_t W(int32_t v) { return static_cast<uint16_t>(v); }
uint16_t HouseSlotOf(const HOUSE* h) { return static_cast<uint16_t>(h - HouseSlot(0)); }

// Refers to the live record, which keeps the last question until another is shown. A check after a
// click that asks nothing would still see the old text.
const MessageRecord& Asked() { return MessageRing[kSpareMessage]; }

class HouseButtonsTest : public EventsTest {
 public:
  // Writes the first piece of a row as the map stores it: row 42 becomes 42 * 5 + 1 = 211. The + 1
  // keeps row 0 apart from 0, the value that stands for an empty tile.
  void Fence(int32_t tx, int32_t ty, int32_t row) { SpfxMap[ty * MapWidth + tx] = static_cast<uint16_t>(row * 5 + 1); }

 protected:
  void SetUp() override {
    EventsTest::SetUp();
    FENCES[kFenceBroken].pieceIndex = kBrokenRow;
    FENCES[kFenceCordon].pieceIndex = kCordonRow;
    // Fixed prices make the expected costs computable: 1000 missing strength at 10 per dollar
    // costs 100, a fence panel adds 7 and the clearance 100.
    StrengthPerDollar = 10;
    FencePanelRepairCost = 7;
    UninfestCost = 100;
    // The plot runs from (10, 10) to (13, 12) with its door at (14, 11). The fence tiles and the
    // worker positions below are chosen to fit these corners.
    house_ = House(MyTeam, 5, 10, 10, 13, 12, 14, 11);
    house_->maxStrength = 2000;
    house_->strength = 1000;  // 100 to mend
    CurrHouse = house_;
    CurrHouseID = house_->id;
    TeamData[MyTeam].cash = 100000;
    Asked_ = MessageRing[kSpareMessage];
    // Zeroed so that a text left by an earlier test cannot pass for this one's question.
    MessageRing[kSpareMessage].textId = 0;
  }
  void TearDown() override {
    // These globals would otherwise carry this test's house and any queued event into the next
    // test.
    CurrHouse = nullptr;
    CurrHouseID = 0;
    NextComplaintHouse = nullptr;
    QueuedEvent = 0;
    EventsTest::TearDown();
  }
  // The next pop-up is answered with `key` at once.
  static void Answer(int32_t key) { LastKey = key; }
  HOUSE* house_ = nullptr;
  MessageRecord Asked_{};
};

struct RepairCase {
  const char* name;
  // Runs after the loop has put the house, cash and fences back to their common start, so a case
  // states only what differs and does not depend on the order of the table.
  std::function<void(HouseButtonsTest&, HOUSE*)> setup;
  int32_t key;
  int32_t text;   // the question or refusal shown
  int32_t value;  // the cost it shows
  bool sends;
};

TEST_F(HouseButtonsTest, RepairAsksWhatItCostsAndSendsOnlyWhenConfirmedAndPaidFor) {
  const RepairCase cases[] = {
      {"the strength alone", [](HouseButtonsTest&, HOUSE*) {}, 'y', 310, 100, true},
      {"cancelled", [](HouseButtonsTest&, HOUSE*) {}, 'n', 310, 100, false},
      {"broken pieces and a cordon on the border add their panels",
       [](HouseButtonsTest& t, HOUSE*) {
         // Only this piece and the cordon below it count, at 7 each: 100 + 2 * 7 = 114.
         t.Fence(10, 10, kBrokenRow + 2);
         t.Fence(13, 11, kCordonRow);
         t.Fence(11, 11, kBrokenRow);  // inside the plot: not a fence
         t.Fence(12, 12, kBrokenRow + 5);  // the next type's rows
       },
       'y', 308, 114, true},
      {"cockroaches add the clearance", [](HouseButtonsTest&, HOUSE* h) { h->tenantType = 15; }, 'y', 311, 200, true},
      {"water with nothing to mend", [](HouseButtonsTest&, HOUSE* h) {
         // Ten points missing cost 1. That is far below the 50 under which a repair is refused,
         // yet the flag set next gets the question asked all the same.
         h->strength = 1990;
         h->flags |= 0x80000;
       },
       'y', 312, 1, true},
      {"under 50 needs no repair", [](HouseButtonsTest&, HOUSE* h) { h->strength = 1600; }, 'y', 309, 40, false},
      {"a house that takes no repairs", [](HouseButtonsTest&, HOUSE* h) { h->flags2 |= 0x8; }, 'y', 307, 100, false},
      {"too little cash", [](HouseButtonsTest&, HOUSE*) { TeamData[MyTeam].cash = 99; }, 'y', 310, 100, false},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::fill(spfx_.begin(), spfx_.end(), 0);
    house_->strength = 1000;
    house_->tenantType = 0;
    house_->flags = kHouseStanding;
    house_->flags2 = 0;
    TeamData[MyTeam].cash = 100000;
    Flags[105] = 0;
    c.setup(*this, house_);
    // Drops whatever the setup sent, so that the check after the click sees the button's words
    // alone.
    Sent();
    SelectButtonById(557, 1);
    Answer(c.key);
    EXPECT_EQ(HandleGameEvent(kReleaseOn | 557), 0);
    EXPECT_EQ(Asked().textId, c.text);
    EXPECT_EQ(Asked().value1, c.value);
    // The number of fence pieces travels in the message, and text 308 is the one case that has
    // any.
    const int32_t pieces = c.text == 308 ? 2 : 0;
    const Words sends{558, W(pieces), HouseSlotOf(house_), W(house_->id)};
    // With 99 in cash against a cost of 100 the question still appears and is answered with 'y',
    // but nothing goes out: having the money is a condition of its own, beside the answer.
    EXPECT_EQ(Sent(), c.sends ? sends : Words{});
    // The flag is set only by a confirmed repair that includes the cockroaches, not by an ordinary
    // one.
    EXPECT_EQ(Flags[105], c.sends && house_->tenantType == 15 ? -1 : 0);
  }
}

TEST_F(HouseButtonsTest, UpgradeRefusesWithoutTheCashOrMaterialsAndSendsWhenConfirmed) {
  // house_ is of type 5, so the type it would become, 6, supplies the price and the materials.
  HouseType& next = HOUSES[6];
  next.siteValue = 5000;
  next.materials[0] = 10;
  next.materials[1] = 20;
  next.materials[2] = 0;
  // Exactly 5000 in cash, 10 cement and 20 brick are enough, and one less of cash or brick is
  // refused. The refused cases answer 'y' as well, so a confirming key does not get past a
  // shortage.
  struct Case {
    int32_t cash, cement, brick, key, text;
    bool sends;
  } cases[] = {
      {4999, 10, 20, 'y', 325, false},  // cash first
      {5000, 10, 19, 'y', 326, false},  // the brick short
      {5000, 10, 20, 'n', 324, false},  // asked, cancelled
      {5000, 10, 20, 'y', 324, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TeamData[MyTeam].cash = c.cash;
    TeamData[MyTeam].stock[0] = c.cement;
    TeamData[MyTeam].stock[1] = c.brick;
    Flags[116] = 0;
    Sent();
    SelectButtonById(574, 1);
    Answer(c.key);
    HandleGameEvent(kReleaseOn | 574);
    EXPECT_EQ(Asked().textId, c.text);
    // Shown in the refusals too: the value is the next type's number, not a price.
    EXPECT_EQ(Asked().value1, 6);
    const Words sends{574, HouseSlotOf(house_), W(house_->id)};
    EXPECT_EQ(Sent(), c.sends ? sends : Words{});
    EXPECT_EQ(Flags[116], c.sends ? -1 : 0);
  }
}

TEST_F(HouseButtonsTest, SellAsksWithTheValueAndClosesTheScreenOnlyAfterSending) {
  ClearModeStack();
  // Puts the map below the house screen, so that closing the screen shows as a return to
  // kModeScrollMap.
  ModeStack[1] = kModeScrollMap;
  ModeDepth = 1;
  CurrentMode = kModeHouseData;
  Sent();
  // A business house is worth a quarter of its type's rent value.
  const HouseType saved = HOUSES[5];
  house_->flags &= ~kHouseResidential;
  house_->state = kHouseComplete;
  HOUSES[5].rentValue = 0;  // worth nothing: it cannot be sold
  Answer('y');
  HandleGameEvent(kReleaseOn | 580);
  EXPECT_EQ(Asked().textId, 318);
  EXPECT_EQ(Sent(), Words{});
  HOUSES[5].rentValue = 3000;
  Answer('n');
  HandleGameEvent(kReleaseOn | 580);
  EXPECT_EQ(Asked().textId, 317);
  // 3000 / 4 = 750.
  EXPECT_EQ(Asked().value1, 750);
  EXPECT_EQ(Sent(), Words{});
  EXPECT_EQ(CurrentMode, kModeHouseData);
  // The house is still worth 750, so the refusal with text 319 comes from this flag alone. It is
  // cleared again before the sale that goes through.
  house_->flags |= 0x40000000;
  Answer('y');
  HandleGameEvent(kReleaseOn | 580);
  EXPECT_EQ(Asked().textId, 319);
  EXPECT_EQ(Sent(), Words{});
  house_->flags &= ~0x40000000;
  Answer('y');
  HandleGameEvent(kReleaseOn | 580);
  EXPECT_EQ(Sent(), (Words{580, HouseSlotOf(house_), W(house_->id)}));
  EXPECT_EQ(CurrentMode, kModeScrollMap);
  // Without a house the button only resets.
  CurrHouse = nullptr;
  SelectButtonById(580, 1);
  HandleGameEvent(kReleaseOn | 580);
  EXPECT_EQ(Sent(), Words{});
  HOUSES[5] = saved;
}

TEST_F(HouseButtonsTest, CallingAWorkerPicksTheNearestFreeOneAndSendsOnlyIt) {
  // Workers of the class lists; the fixture's persons are on the character list only.
  auto worker = [&](int32_t x, int32_t y) {
    OPPN* w = Character(MyTeam, x, y);
    w->oppntype = kCharWorker;
    OPPN* head = OppnList;
    // The new worker goes in directly behind the list's head, and both directions are linked. The
    // old first entry is fetched before the head is changed, or it would be lost. The list
    // therefore holds near before far, the reverse of the order they were made in.
    OPPN* first = head->nextworker.get();
    w->nextworker.set(first);
    w->prevworker.set(head);
    first->prevworker.set(w);
    head->nextworker.set(w);
    return w;
  };
  OPPN* far = worker(500, 500);
  OPPN* near = worker(14 * 16 + 30, 11 * 16);
  OPPN* other = Character(MyTeam, 10, 10);
  // Selected beforehand to show that the called worker replaces the selection rather than joining
  // it.
  SelectOppn(other);
  Sent();
  HandleGameEvent(kReleaseOn | 567);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_TRUE(near->sqf_selected);
  EXPECT_FALSE(far->sqf_selected);
  const Words sent = Sent();
  // Stops the test here if the message is short, since words up to index 7 are read next.
  ASSERT_GE(sent.size(), 8u);
  EXPECT_EQ(sent[0], 552);
  EXPECT_EQ(sent[1], HouseSlotOf(house_));
  EXPECT_EQ(sent[5], 1);  // the door tile, not inside
  EXPECT_EQ((Words{sent[6], sent[7]}), (Words{W(near->id), static_cast<uint16_t>(OppnSlot(near))}));
  // A stale house: nothing.
  CurrHouseID = house_->id + 1;
  // CurrHouse still points at house_, but the id kept beside it no longer matches, and that is
  // enough to make the button do nothing.
  HandleGameEvent(kReleaseOn | 566);
  EXPECT_EQ(Sent(), Words{});
}

TEST_F(HouseButtonsTest, TheComplaintsBrowserShowsUnshownHousesFirstThenCycles) {
  CurrHouse = nullptr;
  HOUSE* a = House(MyTeam, 5, 20, 20, 21, 21, 22, 20);
  HOUSE* b = House(MyTeam, 5, 30, 30, 31, 31, 32, 30);
  HOUSE* foreign = House(MyTeam + 1, 5, 40, 40, 41, 41, 42, 40);
  a->complaints = 3;
  b->complaints = 4;
  // The most complaints of the three, yet this house never comes up, because it belongs to another
  // team.
  foreign->complaints = 5;
  // None shown yet: the first; "next" queues the other.
  LastKey = 27;
  HandleGameEvent(kPress | 546);
  EXPECT_EQ(Asked().value1, a->id);
  // This bit records that the house's complaint has been shown, and is how the next press knows to
  // pass over it.
  EXPECT_TRUE(a->flags2 & 0x80);
  EXPECT_EQ(Flags[104], -1);
  // The low byte of the kind is the style: 5 for a first showing, 6 below for a repeat.
  EXPECT_EQ(Asked().kind & 0xFF, 5);
  // The next press shows the one not shown yet.
  LastKey = 27;
  HandleGameEvent(kPress | 546);
  EXPECT_EQ(Asked().value1, b->id);
  // All shown: the first complaining again, in the shown style.
  LastKey = 27;
  HandleGameEvent(kPress | 546);
  EXPECT_EQ(Asked().value1, a->id);
  EXPECT_EQ(Asked().kind & 0xFF, 6);
  // Nobody complains: the status line.
  a->complaints = b->complaints = 0;
  Asked_ = Asked();
  HandleGameEvent(kPress | 546);
  EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(665));
  // A finished complaint on the house screen shows its second text.
  CurrHouse = a;
  // A negative count stands for a complaint that is over, while 0 means there is none to show.
  a->complaints = -3;
  LastKey = 27;
  HandleGameEvent(kPress | 721);
  EXPECT_EQ(Asked().textId, 335);
  a->complaints = 0;
  HandleGameEvent(kPress | 721);
  EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(664));
}

// The view's origin SetViewOrigin gives for map block (x, y), leaving the view where it was.
std::pair<int32_t, int32_t> OriginFor(int32_t x, int32_t y) {
  // SetViewOrigin writes its result into these two globals, so they are kept and put back around
  // the call.
  const int32_t kx = Xorigin, ky = Yorigin;
  SetViewOrigin(x, y, -1);
  const std::pair<int32_t, int32_t> o{Xorigin, Yorigin};
  Xorigin = kx;
  Yorigin = ky;
  return o;
}

TEST_F(HouseButtonsTest, TheMarkerButtonsTakeTheViewToTheMarkersAndTheMarkersFlashTheirButtons) {
  const auto origin = [] { return std::pair<int32_t, int32_t>{Xorigin, Yorigin}; };
  // A start away from the markers set below, so that a button that wrongly moved the view without
  // a marker would be noticed.
  Xorigin = Yorigin = 3;
  HandleGameEvent(kPress | 547);
  EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(666));
  HandleGameEvent(kPress | 548);
  EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(667));
  EXPECT_EQ(origin(), (std::pair<int32_t, int32_t>{3, 3}));

  // The marker stores this counter as its start time, checked below as MapMarkerTime.
  LoopCounter = 40;
  SetMapMarker(20, 30, 2);
  EXPECT_EQ(MapMarkerOn, 1);  // the button flashes, from the kind's place in the colours
  EXPECT_EQ(MapMarkerFlash, 56);
  EXPECT_EQ(MapMarkerTime, 40);
  HandleGameEvent(kPress | 547);
  EXPECT_EQ(origin(), OriginFor(20, 30));
  EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(671));

  HOUSE* a = House(MyTeam, 5, 20, 20, 22, 22, 23, 21);
  HOUSE* b = House(MyTeam, 5, 40, 10, 42, 12, 43, 11);
  SetHouseMarker(a);
  EXPECT_EQ(HouseMarkerOn, 1);
  EXPECT_EQ(HouseMarkerIcon, 4);
  SetHouseMarker(b);  // in the same sub-step: the next slot
  const auto atA = OriginFor(HouseMarkers.slots[0].x, HouseMarkers.slots[0].y);
  const auto atB = OriginFor(HouseMarkers.slots[1].x, HouseMarkers.slots[1].y);
  // If both markers gave the same origin, the loop below could not tell one press from the next.
  ASSERT_NE(atA, atB);
  // Each press goes on from the marked house in view to the next, and round to the first.
  for (const auto& expected : {atA, atB, atA}) {
    HandleGameEvent(kPress | 548);
    EXPECT_EQ(origin(), expected);
    EXPECT_STREQ(testsupport::DrainedStatusText(), GetText(672));
  }
}

}  // namespace
