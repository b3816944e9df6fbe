// The city hall, missions and messages screens: the account as a table of team records, paying
// the tax, the mission boxes and the go-to button, the message list and its recall, the help
// switches, the chat composer, the three screens against golden images, and the world left
// untouched until their commands run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "city/figures.h"
#include "city/level_tables.h"
#include "game/command_streams.h"
#include "platform/balance.h"
#include "platform/directories.h"
#include "platform/fonts.h"
#include "platform/game_globals.h"
#include "platform/keyboard.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/text_print.h"
#include "platform/text_sources.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/buttons.h"
#include "screens/city_hall.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/help_boxes.h"
#include "screens/mode_handlers.h"
#include "screens/modes.h"
#include "screens/panel_lists.h"
#include "screens/world_radar.h"
#include "tests/platform/golden_image.h"
#include "tests/screens/events_fixture.h"
#include "tests/screens/menu_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

namespace w = mission_word;

// These flags are or-ed with a button's id to make an event. The two releases differ in the bit
// 0x04000000, which tells whether a switch ends up on or off.
constexpr int32_t kReleaseOn = 0x0C000000;
constexpr int32_t kReleaseOff = 0x08000000;
constexpr int32_t kLeftPress = 0x02000000;
constexpr int32_t kRightPress = 0x01000000;
// Indexed by the braziers a team already has: with 2 the next one comes at entry 2, 10 houses. Six
// braziers reach 999, which the account treats as the end of the list.
constexpr int32_t kBraziers[] = {7, 7, 10, 13, 16, 20, 999};

// Turns a palette index into the 16-bit value found in the work buffer, so that pixels can be
// compared with colours by number.
uint16_t Colour(int32_t n) { return PaletteTable(0)[n & 0xFF]; }
// There is no bounds check, so x and y must lie on the screen.
uint16_t Pixel(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }

// Teams 1 (this machine) and 3 played by people, 2 by the computer, 4 out of the game.
void FourTeams() {
  for (int32_t t = 0; t < kTeamCount; ++t) {
    // Team 0 is marked as the computer's too, which leaves 1 and 3 as the people's teams. Team 4
    // is not marked as a computer's: being inactive is what must rule it out.
    TEAMS[t].Active = t != 4;
    TEAMS[t].Computer = t == 2 || t == 0;
  }
}

// Points the game's message ring, message buffer and brazier lists at storage of its own and saves
// the team table. TearDown has to undo all of it, because the globals outlive the fixture and its
// arrays.
class CityScreensTest : public testsupport::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    SetViewLayout(416);
    CurrentMode = kModeCityHall;
    human_ = HumanBrazierList;
    computer_ = ComputerBrazierList;
    HumanBrazierList = ComputerBrazierList = kBraziers;
    std::memcpy(teams_, TEAMS.data(), sizeof teams_);
    FourTeams();
    // Clears away running missions, so that a test sees just those it starts with Run.
    for (auto& m : TeamData[MyTeam].missions) m[w::kStart] = -9999;
    // Today is day 100; the due days, starts and deadlines in the tests are chosen around it.
    GameTime = 100;
    MessageOldest = MessageShow = MessageWrite = 0;
    std::memset(ring_, 0, sizeof ring_);
    savedRing_ = MessageRing;
    MessageRing = ring_;
    MissionTextSource = MissionForText;
    MessageBuffer = messageBuffer_;
  }
  void TearDown() override {
    // The pointers into this object are dropped or restored before its members go away.
    MissionTextSource = nullptr;
    MessageBuffer = nullptr;
    MessageRing = savedRing_;
    MessageOldest = MessageShow = MessageWrite = 0;
    Composer = {};
    NumNodes = 1;
    ViewedMission = 0;
    std::memcpy(TEAMS.data(), teams_, sizeof teams_);
    HumanBrazierList = human_;
    ComputerBrazierList = computer_;
    fIgnoreHelpMess = 0;
    SetViewLayout(0);
    EventsTest::TearDown();
  }
  // Returns the record's own words, so writing through the pointer changes the mission directly.
  static int32_t* Mission(int32_t n) { return TeamData[MyTeam].missions[n]; }
  // A deadline of 0 means a stopped mission, whatever its start.
  static void Run(int32_t n, int32_t start, int32_t deadline) {
    Mission(n)[w::kStart] = start;
    Mission(n)[w::kDeadline] = deadline;
  }
  // Message e of the ring, already popped up, with its text and sound.
  void Popped(int32_t e, int32_t text, int32_t sound = 0) {
    ring_[e].textId = text;
    ring_[e].sound = sound;
  }
  // The button must already be on the panel, so call this after the missions have been drawn.
  const Button& Box() { return *FindButton(708); }
  static bool Showing(int32_t id) {
    const std::vector<int32_t> shown = Shown();
    return std::find(shown.begin(), shown.end(), id) != shown.end();
  }

  const int32_t* human_ = nullptr;
  const int32_t* computer_ = nullptr;
  TeamInfo teams_[kTeamCount];
  // One record more than the ring holds, which leaves room for the spare entry that recalled
  // messages are copied to.
  MessageRecord ring_[kMessageRingSize + 1] = {};
  MessageRecord* savedRing_ = nullptr;
  char messageBuffer_[kMessageBufferSize] = {};
};

// ---------------------------------------------------------------------------------------------
// City hall

TEST_F(CityScreensTest, TheCityHallAccountAsATable) {
  struct Case {
    const char* name;
    std::function<void(TeamRecord&)> set;
    std::function<void(const CityHallFigures&)> check;
  };
  // Every case starts from these figures and changes at most one of them, so a failure points at
  // that one.
  auto base = [](TeamRecord& t) {
    t.cash = 150000;
    t.taxRates[0] = 100, t.taxRates[1] = 20, t.taxRates[2] = 300, t.taxRates[3] = 5;
    t.completeHouses = 3;
    t.charCount[0] = 2, t.charCount[1] = 1, t.charCount[2] = 1;
    t.abodes = 2;
    t.estateArea = 19;
    t.taxOwed = 400;
    t.taxDueDay = 150;
    t.charCount[22] = 2;  // the next brazier at 10 houses
  };
  // In the first case the counts are 3 houses, 2 + 1 + 1 = 4 people, 2 abodes and 1 for the estate
  // land.
  const Case cases[] = {
      {"rates as given below 200000, estate land 19 counts 1", [](TeamRecord&) {},
       [](const CityHallFigures& f) {
         EXPECT_EQ(std::vector<int32_t>(f.rates, f.rates + 4), (std::vector<int32_t>{100, 20, 300, 5}));
         EXPECT_EQ(std::vector<int32_t>(f.counts, f.counts + 4), (std::vector<int32_t>{3, 4, 2, 1}));
       }},
      {"x1.5 at 250000", [](TeamRecord& t) { t.cash = 250000; },
       [](const CityHallFigures& f) {
         // Halves are dropped: 5 * 1.5 is 7.5 and becomes 7.
         EXPECT_EQ(std::vector<int32_t>(f.rates, f.rates + 4), (std::vector<int32_t>{150, 30, 450, 7}));
       }},
      {"no interest: the owed line alone, the due line next", [](TeamRecord&) {},
       [](const CityHallFigures& f) {
         EXPECT_FALSE(f.interestLines);
         EXPECT_EQ(f.dueText, 226);
         // Due on day 150 and today is day 100, so 50 days are left.
         EXPECT_EQ(f.dueSpan, 50);
       }},
      {"interest adds its lines", [](TeamRecord& t) { t.taxInterest = 12; },
       [](const CityHallFigures& f) {
         EXPECT_TRUE(f.interestLines);
         EXPECT_EQ(f.owed + f.interest, 412);
       }},
      {"on the due day no time is left", [](TeamRecord& t) { t.taxDueDay = 100; },
       [](const CityHallFigures& f) {
         // The due day itself still counts as in time; the overdue text starts the day after.
         EXPECT_EQ(f.dueText, 226);
         EXPECT_EQ(f.dueSpan, 0);
       }},
      {"two days late: the time overdue", [](TeamRecord& t) { t.taxDueDay = 98; },
       [](const CityHallFigures& f) {
         EXPECT_EQ(f.dueText, 844);
         EXPECT_EQ(f.dueSpan, 2);
       }},
      {"one house short of the threshold", [](TeamRecord& t) { t.completeHouses = 9; },
       [](const CityHallFigures& f) {
         // The next brazier needs 10 houses. One short has a text of its own without a number,
         // while two or more short use text 252 with the number in it.
         EXPECT_EQ(f.brazierText, 251);
         EXPECT_EQ(f.brazierValue, 0);
       }},
      {"two houses short", [](TeamRecord& t) { t.completeHouses = 8; },
       [](const CityHallFigures& f) {
         EXPECT_EQ(f.brazierText, 252);
         EXPECT_EQ(f.brazierValue, 2);
       }},
      {"every brazier of the list", [](TeamRecord& t) { t.charCount[22] = 6; },
       [](const CityHallFigures& f) { EXPECT_EQ(f.brazierText, 0); }},
      {"a count past the list's end", [](TeamRecord& t) { t.charCount[22] = 100; },
       [](const CityHallFigures& f) { EXPECT_EQ(f.brazierText, 0); }},
      {"a count below 0", [](TeamRecord& t) { t.charCount[22] = -3; },
       [](const CityHallFigures& f) { EXPECT_EQ(f.brazierText, 0); }},
  };
  for (const Case& c : cases) {
    // All records are wiped for each case, or a value set by one, such as the interest, would
    // carry over into the next.
    std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
    base(TeamData[MyTeam]);
    c.set(TeamData[MyTeam]);
    SCOPED_TRACE(c.name);
    c.check(CityHallAccount());
  }
  // Beacons are counted over the five teams, not the copy in record 5.
  const int8_t beacons[kTeamRecords] = {1, 2, 0, 3, 1, 40};
  // Records 0 to 4 add up to 1 + 2 + 0 + 3 + 1 = 7; counting record 5 as well would give 47.
  for (int32_t t = 0; t < kTeamRecords; ++t) TeamData[t].charCount[25] = beacons[t];
  EXPECT_EQ(CityHallAccount().beacons, 7);
}

TEST_F(CityScreensTest, PayingSendsTheCommandOnlyWithTheCashForTaxAndInterest) {
  TeamRecord& t = TeamData[MyTeam];
  t.taxOwed = 900;
  t.taxInterest = 100;
  t.taxDueDay = GameTime;
  // Putting up the panel creates button 689, which the selection calls below rely on.
  SetControlPanel(kPanelCityHall, 0, 0);
  EXPECT_TRUE(Showing(689));

  // Tax and interest come to 1000 together. 999 covers the tax alone and must be refused; 1000 is
  // exactly enough.
  t.cash = 999;
  // The button is pressed in by hand, so the checks below show that it pops out again whether or
  // not the payment goes through.
  SelectButtonById(689, 1);
  PayTaxPressed();
  EXPECT_EQ(Sent(), std::vector<uint16_t>{});
  EXPECT_EQ(HelpSlots[1].source, GetText(231));
  EXPECT_FALSE(FindButton(689)->selected);

  t.cash = 1000;
  SelectButtonById(689, 1);
  PayTaxPressed();
  // The command is two words: the button's id and the paying team.
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{689, static_cast<uint16_t>(MyTeam)}));
  EXPECT_FALSE(FindButton(689)->selected);
}

// ---------------------------------------------------------------------------------------------
// Missions

TEST_F(CityScreensTest, TheBoxShowsTheRunningMissionThatStartedFirst) {
  struct Started {
    int32_t number, start, deadline;
  };
  struct Case {
    const char* name;
    std::vector<Started> missions;
    int32_t shown;
  } cases[] = {
      {"none running", {}, 0},
      {"a stopped mission is not running", {{1, 10, 0}}, 0},
      {"the earlier start", {{1, 60, 200}, {3, 40, 200}}, 3},
      {"one start: the lower number", {{2, 50, 300}, {3, 50, 300}, {1, 70, 300}}, 2},
  };
  SetControlPanel(kPanelMissions, -1, 0);
  for (const Case& c : cases) {
    // Missions of the previous case are stopped first; they live in the team record, not in the
    // case.
    for (auto& m : TeamData[MyTeam].missions) m[w::kStart] = -9999, m[w::kDeadline] = 0;
    for (const Started& m : c.missions) Run(m.number, m.start, m.deadline);
    int32_t slots[kMissionSlots];
    FillMissionSlots(slots);
    // The chosen mission goes into the first slot, and the remaining slots stay 0 even when
    // several missions run.
    EXPECT_EQ(slots[0], c.shown) << c.name;
    for (int32_t s = 1; s < kMissionSlots; ++s) EXPECT_EQ(slots[s], 0) << c.name;
  }
}

// The bars stay in their boxes: a deadline at the start fills the time bar, progress past the
// target fills the progress bar, and neither spills over the box's edge. They move once a day.
TEST_F(CityScreensTest, TheBarsFillWithinTheirBoxesAndMoveOnceADay) {
  // Starting and ending on the same day gives a span of 0 days, which must fill the time bar
  // instead of being divided by.
  Run(2, 100, 100);
  Mission(2)[w::kProgress] = 500;
  DrawMissions();
  const Button& b = Box();
  // The progress bar is in the upper half of the box and the time bar in the lower, from yb on.
  // Both run from b.x + 65 for inside pixels, so b.x + 65 + inside - 1 is the last one a full bar
  // may colour.
  const int32_t yb = b.y + b.height / 2 + 4, inside = b.width - 98;
  EXPECT_EQ(Pixel(b.x + 65, yb + 5), Colour(6));
  EXPECT_EQ(Pixel(b.x + 65 + inside - 1, yb + 9), Colour(6));
  EXPECT_EQ(Pixel(b.x + 65 + inside - 1, b.y + 9), Colour(12));
  EXPECT_EQ(Pixel(b.x + 65 + inside, b.y + 9), Colour(0));

  // Before its start no time is gone.
  Run(2, 150, 200);
  DrawMissions();
  EXPECT_EQ(Pixel(b.x + 65, yb + 5), Colour(0));

  // A mission of 10 days half gone, then two days later.
  Run(2, 95, 105);
  Mission(2)[w::kProgress] = 0;
  // The first idle event lets the handler take note of today. After that ScreenLeave, cleared
  // below, must stay 0 until the day changes.
  MissionsEvent(0);
  DrawMissions();
  ScreenLeave = 0;
  const int32_t half = b.x + 65 + inside / 2;  // the day count is printed over the middle
  // 5 of 10 days gone fills the left half. The samples sit 35 pixels either side of the middle.
  EXPECT_EQ(Pixel(half - 35, yb + 9), Colour(6));
  EXPECT_NE(Pixel(half + 35, yb + 9), Colour(6));
  MissionsEvent(0);
  EXPECT_EQ(ScreenLeave, 0);
  // Day 102 is 7 of 10 days, so the bar's end moves from half to seven tenths and passes the
  // right-hand sample.
  GameTime += 2;
  MissionsEvent(0);
  EXPECT_EQ(ScreenLeave, 1);
  DrawMissions();
  EXPECT_EQ(Pixel(half + 35, yb + 9), Colour(6));
}

TEST_F(CityScreensTest, AViewedSlotWithoutAMissionShowsNothingUntilTheBoxIsPressed) {
  OPPN* target = Character(2, 300, 300);
  Run(1, 80, 300);
  // A person is stored as a tag, his slot number added to OppnNum.
  Mission(1)[w::kPerson] = static_cast<int32_t>(OppnNum + OppnSlot(target));
  // The one running mission is in slot 0, so slot 1 is empty.
  ViewedMission = 1;
  // A marker value: drawing a mission writes its number here, so -5 surviving means that nothing
  // was described.
  ring_[kSpareMessage].placeholderValue = -5;
  DrawMissions();
  EXPECT_EQ(ring_[kSpareMessage].placeholderValue, -5);
  EXPECT_FALSE(Showing(532));

  // The press moves on to slot 0, which has the mission, and sets ScreenLeave so that the screen
  // is drawn afresh.
  MissionsEvent(kLeftPress | 708);
  EXPECT_EQ(ViewedMission, 0);
  EXPECT_EQ(ScreenLeave, 1);
  DrawMissions();
  EXPECT_EQ(ring_[kSpareMessage].placeholderValue, 1);
  EXPECT_TRUE(Showing(532));
  // The description's days come from the record: its deadline less today.
  TextMission m{};
  ASSERT_TRUE(TextFindMission(1, &m));
  EXPECT_EQ(m.daysLeft, 200);
  for (int32_t outside : {-1, 4}) EXPECT_FALSE(TextFindMission(outside, &m));
  // A right press on the box leaves the screen.
  ModeStack[++ModeDepth] = kModeScrollMap;
  CurrentMode = kModeViewMissions;
  MissionsEvent(kRightPress | 708);
  EXPECT_EQ(CurrentMode, kModeScrollMap);
}

TEST_F(CityScreensTest, GoToSelectsAndCentresOnAPersonCentresOnAHouseAndSkipsAStoppedMission) {
  OPPN* p = Character(MyTeam, 40 * 16, 30 * 16);
  // The block position has to agree with the pixel position: 640 / 16 is 40 and 480 / 16 is 30.
  p->blkxpos = 40;
  p->blkypos = 30;
  HOUSE* h = House(2, 5, 10, 10, 12, 12, 13, 11);
  Run(3, 10, 300);
  SetControlPanel(kPanelMissions, 3, 0);

  Mission(3)[w::kPerson] = static_cast<int32_t>(OppnNum + OppnSlot(p));
  // The view starts at the map's corner, so any centring shows up as an origin that is not 0.
  Xorigin = Yorigin = 0;
  GoToMission();
  EXPECT_EQ(CurrOppn, p);
  EXPECT_TRUE(p->sqf_selected);
  EXPECT_TRUE(Xorigin != 0 || Yorigin != 0);
  EXPECT_FALSE(FindButton(532)->selected);

  // With no person given, the mission's house is the target.
  Mission(3)[w::kPerson] = 0;
  // A house tag is built like a person's: its slot number, here the distance from slot 0, added to
  // HseNum.
  Mission(3)[w::kHouse] = static_cast<int32_t>(HseNum + (h - HouseSlot(0)));
  Xorigin = Yorigin = 0;
  GoToMission();
  const int32_t hx = Xorigin, hy = Yorigin;
  EXPECT_TRUE(hx != 0 || hy != 0);

  // A stopped mission, tags outside the pools and a dying house only switch the button off.
  HOUSE* dying = House(2, 5, 20, 20, 22, 22, 23, 21);
  dying->state = kHouseDying;
  const int32_t houseTag = static_cast<int32_t>(HseNum + (h - HouseSlot(0)));
  struct Case {
    int32_t deadline, house;
  };
  // The first case has a good house, so the deadline of 0 alone must stop it. The others run, but
  // their tags lie below the houses, far above them, or on a dying house; the range has to be
  // checked before a tag is used as an index.
  const Case cases[] = {{0, houseTag}, {300, -7}, {300, 0x7FFFFFFF},
                        {300, static_cast<int32_t>(HseNum + (dying - HouseSlot(0)))}};
  for (const auto& [deadline, house] : cases) {
    Mission(3)[w::kDeadline] = deadline;
    Mission(3)[w::kHouse] = house;
    Xorigin = Yorigin = 0;
    // The button goes in before each try, because popping out is the one effect expected.
    SelectButtonById(532, 1);
    GoToMission();
    EXPECT_EQ(Xorigin, 0) << house;
    EXPECT_EQ(Yorigin, 0) << house;
    EXPECT_FALSE(FindButton(532)->selected);
  }
  Mission(3)[w::kHouse] = 0;
  // The tag is valid and the person is still in his slot, but with no health left he is not a
  // target.
  p->htk = 0;
  Mission(3)[w::kPerson] = static_cast<int32_t>(OppnNum + OppnSlot(p));
  GoToMission();
  EXPECT_EQ(Xorigin, 0);
}

// ---------------------------------------------------------------------------------------------
// Messages

TEST_F(CityScreensTest, TheListStartsBeforeTheReadPositionAndARecallCopiesIntoTheSpareEntry) {
  // Entries 60 to 63 get texts 150 to 153, so the text number tells which entry was recalled.
  for (int32_t e = 60; e < 64; ++e) Popped(e, 150 + e - 60, 40 + e);
  MessageOldest = 60;
  // The read position has wrapped round to 0; the list must step back from it to 63 and down to
  // 60.
  MessageShow = 0;
  const int32_t listed = DrawMessages();
  EXPECT_EQ(listed, 4);
  // Enter is left waiting before the recall, as it is the key that closes a message's box.
  LastKey = 13;
  RecallMessage(PanelTextTop - PanelRect.y, listed);  // the first row: entry 63
  EXPECT_EQ(ring_[kSpareMessage].textId, 153);
  // The first recall silences the ring's own entry, which is why the second copy has no sound.
  EXPECT_EQ(ring_[63].sound, 0);
  LastKey = 13;
  RecallMessage(PanelTextTop - PanelRect.y, listed);
  EXPECT_EQ(ring_[kSpareMessage].sound, 0);  // a second recall is silent
  // A press above the list counts as its first row.
  LastKey = 13;
  RecallMessage(-50, listed);
  EXPECT_EQ(ring_[kSpareMessage].textId, 153);
}

TEST_F(CityScreensTest, MoreMessagesThanFitListTheNewestDownToThePanelsBottom) {
  for (int32_t e = 1; e < 41; ++e) Popped(e, e % 2 ? 150 : 151);
  MessageOldest = 1;
  MessageShow = 41;
  const int32_t listed = DrawMessages();
  CurrentFont = TextFont;
  // A row is two and a half font heights: two lines of text and half a line of space.
  const int32_t f = FontHeight(), row = 5 * f / 2;
  EXPECT_LT(listed, 40);
  // Row listed - 1 is the last, and its two lines must end within the panel. The next check bounds
  // the list from the other side, so that one cut far too short fails as well.
  EXPECT_LE(PanelTextTop + row * listed + 2 * f, PanelRect.y + PanelRect.height + row);
  EXPECT_GT(PanelTextTop + row * (listed + 1) + 2 * f, PanelRect.y + PanelRect.height);
  // The last row listed recalls the oldest one shown; a press below it does nothing.
  const int32_t top = PanelTextTop - PanelRect.y;
  // The first row is entry 40, so the last one, row listed - 1, is entry 41 - listed. It gets a
  // text that no other entry has.
  ring_[41 - listed].textId = 152;
  LastKey = 13;
  RecallMessage(top + row * (listed - 1), listed);
  EXPECT_EQ(ring_[kSpareMessage].textId, 152);
  // Cleared so that a recall by the press below the list could not go unnoticed.
  ring_[kSpareMessage].textId = 0;
  RecallMessage(top + row * listed, listed);
  EXPECT_EQ(ring_[kSpareMessage].textId, 0);
  // Positions outside the ring list nothing.
  MessageShow = 64;
  EXPECT_EQ(DrawMessages(), 0);
}

TEST_F(CityScreensTest, TheSwitchesSetTheirSettingsAndSystemIniKeepsThem) {
  // The status texts for 651 run the other way round from the rest: 159 for on and 158 for off.
  struct Case {
    int32_t button;
    bool on;
    int32_t* setting;
    int32_t status;
  } cases[] = {
      {649, true, &fIgnoreHelpMess, 154}, {649, false, &fIgnoreHelpMess, 155},
      {650, true, &fIgnoreHints, 156},    {650, false, &fIgnoreHints, 157},
      {651, true, &fIgnoreHelpBox, 159},  {651, false, &fIgnoreHelpBox, 158},
  };
  SetControlPanel(kPanelMessages, 0, 0);
  for (const Case& c : cases) {
    *c.setting = c.on ? 0 : 1;
    // The setting was given the opposite value just before, so a switch that does nothing fails.
    // On means ignore, stored as 1.
    EXPECT_TRUE(MessagesEvent((c.on ? kReleaseOn : kReleaseOff) | c.button, 0)) << c.button;
    EXPECT_EQ(*c.setting, c.on ? 1 : 0) << c.button;
    EXPECT_STREQ(StatusLineText(), GetText(c.status)) << c.button;
  }
  fIgnoreHelpMess = 1;
  fIgnoreHints = 1;
  fIgnoreHelpBox = 0;
  // The game's drive path ends up in the fixture's folder, where the written file is read back.
  std::snprintf(SettingsDir, sizeof SettingsDir, "c:\\settings\\");
  WriteSettings();
  std::ifstream in(folder_ + "/settings/SYSTEM.INI");
  std::stringstream ini;
  ini << in.rdbuf();
  for (const char* line : {"IgnoreHelpMessages=Yes", "IgnoreHints=Yes", "IgnoreHelpBox=No"})
    EXPECT_NE(ini.str().find(line), std::string::npos) << ini.str();
}

TEST_F(CityScreensTest, TheComposerWritesOnlyToOtherPlayersAndPacksItsText) {
  // The write button appears with more than one machine, so the number is set before the panel is
  // built.
  NumNodes = 2;
  SetControlPanel(kPanelMessages, 0, 0);
  EXPECT_TRUE(Showing(652));
  EXPECT_FALSE(MessagesEvent(kReleaseOn | 652, 0));
  ASSERT_TRUE(Composer.open);
  // Team t has bit t - 1. Opening the composer picks all the teams that can be written to.
  EXPECT_EQ(Composer.mask, 1 << 2);  // team 3 only
  // F1 is this machine's team, F2 a computer's, F4 one out of the game: no change.
  for (int32_t key : {0x13B, 0x13C, 0x13E}) EXPECT_FALSE(ComposerKey(key));
  EXPECT_EQ(Composer.mask, 1 << 2);
  // F3 toggles team 3, off and then on again.
  ComposerKey(0x13D);
  EXPECT_EQ(Composer.mask, 0);
  ComposerKey(0x13D);
  EXPECT_EQ(Composer.mask, 1 << 2);

  // Bytes outside space to "z" are not typed; 74 are kept and a 75th is not.
  for (int32_t key : {int32_t{'{'}, 31, 200, 0x153}) ComposerKey(key);
  EXPECT_EQ(Composer.length, 0);
  for (int32_t i = 0; i < 75; ++i) ComposerKey('a' + i % 26);
  EXPECT_EQ(Composer.length, 74);
  EXPECT_TRUE(ComposerKey(13));
  EXPECT_FALSE(Composer.open);
  const std::vector<uint16_t> sent = Sent();
  // 74 letters and the NUL are 75 bytes, which take 38 words after the four header words.
  ASSERT_EQ(sent.size(), 4u + 38u);
  // The header is the button, the sending team, the recipients' mask, here 1 << 2, and the length
  // in bytes with the NUL.
  EXPECT_EQ(std::vector<uint16_t>(sent.begin(), sent.begin() + 4),
            (std::vector<uint16_t>{652, static_cast<uint16_t>(MyTeam), 4, 75}));
  // Two letters share a word, the first in the low byte; word 36 therefore holds letters 72 and
  // 73.
  EXPECT_EQ(sent[4], 'a' | 'b' << 8);
  EXPECT_EQ(sent[4 + 36], ('a' + 72 % 26) | ('a' + 73 % 26) << 8);
  EXPECT_EQ(sent.back(), 0);  // the NUL in a word of its own
  EXPECT_STREQ(StatusLineText(), GetText(151));

  // One letter: n 2 and one word; a deleted one, Enter without text or recipients: nothing.
  MessagesEvent(kReleaseOn | 652, 0);
  ComposerKey('x');
  ComposerKey('y');
  ComposerKey(8);
  ComposerKey(13);
  // The length 2 is the x and its NUL, which is the high byte of the same word. Sent() returns
  // just what came since its last call, so the long message is not seen again.
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{652, static_cast<uint16_t>(MyTeam), 4, 2, 'x'}));
  MessagesEvent(kReleaseOn | 652, 0);
  EXPECT_TRUE(ComposerKey(13));
  MessagesEvent(kReleaseOn | 652, 0);
  ComposerKey('x');
  // Takes the sole recipient off, so there is text but nobody to send it to.
  ComposerKey(0x13D);
  EXPECT_TRUE(ComposerKey(13));
  EXPECT_EQ(Sent(), std::vector<uint16_t>{});
  EXPECT_FALSE(Composer.open);
  // Escape drops it with its status text.
  MessagesEvent(kReleaseOn | 652, 0);
  EXPECT_TRUE(ComposerKey(27));
  EXPECT_FALSE(Composer.open);
  EXPECT_STREQ(StatusLineText(), GetText(152));
}

TEST_F(CityScreensTest, WithOneMachineThereIsNoComposer) {
  NumNodes = 1;
  SetControlPanel(kPanelMessages, 0, 0);
  EXPECT_FALSE(Showing(652));
  // The event is sent although the button is not shown, so the handler itself has to refuse it.
  MessagesEvent(kReleaseOn | 652, 0);
  EXPECT_FALSE(Composer.open);
}

// ---------------------------------------------------------------------------------------------
// The screens as a player sees them, and the world they leave alone.

TEST_F(CityScreensTest, TheThreeScreensMatchTheirGoldens) {
  // The comparison relies on ImageMagick, so a machine without it skips the test instead of
  // failing.
  if (!testsupport::HaveImageMagick()) GTEST_SKIP() << "no ImageMagick";
  // Figures that bring out the special lines: cash over 200000 raises the rates, there is
  // interest, the tax is 100 - 96 = 4 days late, and 8 houses are two short of the next brazier.
  TeamRecord& t = TeamData[MyTeam];
  t.cash = 250000;
  t.taxRates[0] = 120, t.taxRates[1] = 15, t.taxRates[2] = 400, t.taxRates[3] = 6;
  t.completeHouses = 8;
  t.charCount[0] = 5, t.charCount[1] = 2, t.charCount[2] = 1, t.charCount[22] = 2;
  t.abodes = 1;
  t.estateArea = 260;
  t.taxOwed = 2450;
  t.taxInterest = 98;
  t.taxDueDay = 96;
  TeamData[2].charCount[25] = 2;
  DrawCityHall();
  auto panel = [] { return testsupport::WorkBufferImage(PanelRect.x, PanelRect.y, PanelRect.width, PanelRect.height); };
  EXPECT_EQ(testsupport::CompareWithGolden(panel(), "city_hall", "tests/screens/golden"), "");

  Run(1, 40, 400);
  Mission(1)[w::kProgress] = 2;
  Mission(1)[w::kTeam] = 3;
  Run(2, 60, 300);
  ViewedMission = 0;
  DrawMissions();
  EXPECT_EQ(testsupport::CompareWithGolden(panel(), "missions", "tests/screens/golden"), "");

  for (int32_t e = 0; e < 5; ++e) Popped(e, 150 + e);
  Popped(5, 231);
  MessageOldest = 0;
  MessageShow = 6;
  NumNodes = 2;
  // The name of team 3, the one player the composer can write to here.
  std::snprintf(NetInfo[3].name, sizeof NetInfo[3].name, "Robin");
  DrawMessages();
  MessagesEvent(kReleaseOn | 652, 0);
  for (const char* c = "See you at the yard"; *c; ++c) ComposerKey(*c);
  // A fixed clock, so that nothing drawn from it differs between runs.
  InternalClock = 0x10;
  DrawComposer();
  EXPECT_EQ(testsupport::CompareWithGolden(panel(), "messages", "tests/screens/golden"), "");
}

TEST_F(CityScreensTest, NoScreenChangesTheWorldBeforeItsCommandsRun) {
  TeamData[MyTeam].taxOwed = 10;
  TeamData[MyTeam].cash = 100;
  TeamData[MyTeam].taxDueDay = GameTime;
  Run(1, 40, 400);
  Popped(0, 150, 5);
  MessageShow = 1;
  NumNodes = 2;
  // Taken after the set-up and before the first screen call, so that a difference can come from
  // the screens alone.
  const uint64_t before = HashSnapshot(TakeStateSnapshot());
  DrawCityHall();
  PayTaxPressed();
  DrawMissions();
  GoToMission();
  const int32_t listed = DrawMessages();
  LastKey = 13;
  RecallMessage(PanelTextTop - PanelRect.y, listed);
  MessagesEvent(kReleaseOn | 652, 0);
  ComposerKey('x');
  ComposerKey(13);
  // Shows that the screens did send commands. Without this, an unchanged hash could simply mean
  // that nothing had been pressed.
  EXPECT_FALSE(Sent().empty());
  EXPECT_EQ(HashSnapshot(TakeStateSnapshot()), before);
}

// ---------------------------------------------------------------------------------------------
// The screens' own frame loops

class CityScreenLoopTest : public testsupport::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    std::memcpy(teams_, TEAMS.data(), sizeof teams_);
    FourTeams();
    // The map mode lies at the bottom of an otherwise empty stack, so leaving a screen comes back
    // to it.
    ClearModeStack();
    ModeStack[++ModeDepth] = kModeScrollMap;
    SetupGamePanel();
  }
  void TearDown() override {
    std::memcpy(TEAMS.data(), teams_, sizeof teams_);
    Composer = {};
    NumNodes = 1;
    MessageOldest = MessageShow = MessageWrite = 0;
    MenuTest::TearDown();
  }
  TeamInfo teams_[kTeamCount];
};

TEST_F(CityScreenLoopTest, TheCityHallQuietensTheMusicAndTurnsItBackUpOnLeaving) {
  MusicVolume = 90;
  MusicLevel = 90;
  ExclusiveAge = 0;
  // -1 is no volume the test expects, so it would reveal a callback that never ran.
  int32_t during = -1;
  // RunMode returns when the screen is left, so the steps are scheduled beforehand and run inside
  // its loop: one reads the level, a later one clicks the button that leaves.
  After(10, [&] { during = MusicLevel; });
  After(20, [] { ClickButton(536, true); });
  RunMode(kModeCityHall);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(MusicLevel, 90);
  EXPECT_GE(ExclusiveAge, 1000);
  EXPECT_EQ(WorldRadarRedraw, 1);
  EXPECT_EQ(CurrentMode, kModeScrollMap);
}

TEST_F(CityScreenLoopTest, AMessagePoppingUpKeepsTheComposerAndItsText) {
  NumNodes = 2;
  bool openAfter = false;
  std::string textAfter;
  int32_t shownAfter = -1;
  After(10, [] { ClickButton(652); });
  After(20, [] { Key('h'); });
  After(24, [] { Key('i'); });
  // The message arrives while "hi" stands in the composer, and its box takes the next Enter. That
  // key must close the box and not send the text.
  After(30, [] { QueueMessage(0, 0, 0, 0, 0, 150, 0, 0, 0); });
  After(200, [] { Key(13); });  // closes the pop-up
  // The state is copied inside the loop, before Escape drops the composer on the last line here;
  // after RunMode it would be too late.
  After(260, [&] {
    openAfter = Composer.open != 0;
    textAfter = Composer.text;
    shownAfter = MessageShow;
    Key(27);
  });
  After(280, [] { ClickButton(648, true); });
  RunMode(kModeMessages);
  EXPECT_TRUE(openAfter);
  EXPECT_EQ(textAfter, "hi");
  // The read position has caught up with the write position, so the message really did pop up.
  EXPECT_EQ(shownAfter, MessageWrite);
  EXPECT_EQ(CurrentMode, kModeScrollMap);
}

}  // namespace
