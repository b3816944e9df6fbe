// The all-men screen on MiniWorld: the list's order, scrolling, toggling rows with a drag box,
// the selection limit, sending the selected to a house, and the rows' bars.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/executor.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "platform/clips.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "screens/all_men.h"
#include "screens/buttons.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "screens/view_panel.h"
#include "tests/behaviour/mini_world.h"
#include "world/cursor.h"
#include "world/selection.h"

namespace behaviourtest {
namespace {

constexpr int32_t kMe = kTeamGreen;

class AllMenTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map(std::vector<std::string>(20, std::string(20, '.')));
    MyTeam = kMe;
    SetViewLayout(256);
    // Interleaved, so that the list's order is its own: 3 gangsters, 4 fixers, 5 workers.
    const int32_t types[12] = {kCharWorker, kCharFixer, kCharGangster, kCharWorker, kCharFixer, kCharGangster,
                               kCharWorker, kCharFixer, kCharGangster, kCharWorker, kCharFixer, kCharWorker};
    // Twelve people at 2 to 13, inside the 20 by 20 map.
    for (int32_t i = 0; i < 12; ++i) {
      OPPN* p = AddPerson(types[i], kMe, 2 + i, 3);
      p->flags |= 0x80;
    }
    // A gangster of another team, set up like the rest, whom the list must leave out: the counts
    // below stay at 3 gangsters and 12 people.
    AddPerson(kCharGangster, kTeamRed, 5, 8)->flags |= 0x80;
    NumSelected = 0;
    CurrOppn = nullptr;
    CurrentMode = kModeAllMen;
  }
  void TearDown() override {
    SetViewLayout(0);
    MiniWorld::TearDown();
  }
  // The event word is the button's id with the mouse flags or-ed in.
  static int32_t Release(int32_t id) { return id | kEventLeft | kEventRelease; }
  // A screen rectangle over rows `from` to `to` of the list.
  static std::array<int32_t, 4> Rows(int32_t from, int32_t to) {
    // Rows are 44 high, so rows 0 to 2 give a rectangle 132 high. It is narrow on purpose:
    // touching a row is enough to toggle it.
    return {PanelRect.x + 10, PanelRect.y + 12 + 44 * from, 5, 44 * (to - from + 1)};
  }
  static bool Toggle(const std::vector<OPPN*>& men, int32_t first, std::array<int32_t, 4> r) {
    return AllMenToggle(men, first, r[0], r[1], r[2], r[3]);
  }
};

TEST_F(AllMenTest, GangstersThenFixersThenWorkersOfThisTeam) {
  ASSERT_TRUE(CHARACTERS[kCharGangster].flags & 0x20);
  const std::vector<OPPN*> men = AllMenList();
  std::vector<int32_t> types;
  for (const OPPN* p : men) types.push_back(p->oppntype);
  EXPECT_EQ(types, std::vector<int32_t>({2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  // Within one type the rows follow the character list. Walking that list up to this man must pass
  // the man in the row above him; if it does not, the two are swapped.
  for (size_t i = 1; i < men.size(); ++i)
    if (men[i]->oppntype == men[i - 1]->oppntype) {
      bool before = false;
      for (OPPN* o = OppnList->nextchar.get(); o && o != men[i]; o = o->nextchar.get()) before = before || o == men[i - 1];
      EXPECT_TRUE(before) << "row " << i << " out of the character list's order";
    }
  EXPECT_EQ(AllMenCount(), 12);
}

TEST_F(AllMenTest, ScrollingShowsMenTwoToTen) {
  int32_t first = 0;
  // Button 693 moves the list down by one and 692 up; keys 0x150 and 0x148 do the same.
  EXPECT_TRUE(AllMenEvent(Release(693), &first, 12));
  EXPECT_EQ(first, 1);
  // From 1, three presses would reach 4, but with twelve men and nine rows the last start is 12 -
  // 9 = 3.
  EXPECT_TRUE(AllMenEvent(0x150, &first, 12));
  EXPECT_TRUE(AllMenEvent(0x150, &first, 12));
  EXPECT_TRUE(AllMenEvent(0x150, &first, 12));
  EXPECT_EQ(first, 3);  // the last nine
  AllMenEvent(Release(692), &first, 12);
  EXPECT_EQ(first, 2);
  first = 0;
  // Nine men fit at once, so neither direction moves the list.
  AllMenEvent(Release(693), &first, 9);
  EXPECT_EQ(first, 0);
  AllMenEvent(0x148, &first, 9);
  EXPECT_EQ(first, 0);
}

TEST_F(AllMenTest, ADragOverThreeRowsTogglesEachAndOneSelectedIsCurrent) {
  const std::vector<OPPN*> men = AllMenList();
  // The view window already shows him, so that no clip is started.
  ViewPanelOppn = men[2];
  ViewPanelOppnID = men[2]->id;
  ClipFinished = 0;
  ASSERT_TRUE(Toggle(men, 1, Rows(1, 1)));  // row 1 shows man 2
  EXPECT_TRUE(men[2]->sqf_selected);
  EXPECT_EQ(CurrOppn, men[2]);
  EXPECT_EQ(NumSelected, 1);
  // The list starts at man 1, so rows 0 to 2 are men 1, 2 and 3. Man 2 was selected and goes off,
  // the other two go on. With two selected nobody is the current person.
  ASSERT_TRUE(Toggle(men, 1, Rows(0, 2)));
  EXPECT_TRUE(men[1]->sqf_selected);
  EXPECT_FALSE(men[2]->sqf_selected);
  EXPECT_TRUE(men[3]->sqf_selected);
  EXPECT_FALSE(men[4]->sqf_selected);
  EXPECT_EQ(NumSelected, 2);
  EXPECT_EQ(CurrOppn, nullptr);
  // A rectangle right of the rows touches none.
  EXPECT_FALSE(AllMenToggle(men, 1, PanelRect.x + 208, PanelRect.y + 12, 20, 100));
}

TEST_F(AllMenTest, TheFortyFirstSelectionIsRefused) {
  const std::vector<OPPN*> men = AllMenList();
  // The count is set by hand: the first man brings it to 40, the limit, and the second must stay
  // unselected.
  NumSelected = 39;
  Toggle(men, 0, Rows(0, 1));
  EXPECT_TRUE(men[0]->sqf_selected);
  EXPECT_FALSE(men[1]->sqf_selected);
  EXPECT_EQ(NumSelected, 40);
  // The count never matched the people's own flags, so both are cleared together.
  NumSelected = 0;
  men[0]->sqf_selected = 0;
}

TEST_F(AllMenTest, SendingTheSelectedToTheCurrentHouse) {
  AddBlock(0, 0, 19, 19);
  HOUSE* house = AddHouse(kMe, kHouseBrick, 10, 10, 15, 15);
  CurrHouse = house;
  const std::vector<OPPN*> men = AllMenList();
  // Nobody selected: nothing is sent.
  EmptyStreams();
  // No scroll position is passed, so handling this button must not touch it.
  EXPECT_FALSE(AllMenEvent(Release(695), nullptr, 12));
  SyncCount.store(AllowedSyncCount);
  FlushOutbox();
  DoCommands();
  for (const OPPN* p : men) EXPECT_EQ(p->destSite.get(), nullptr);
  Toggle(men, 0, Rows(0, 1));
  EmptyStreams();
  AllMenEvent(Release(695), nullptr, 12);
  // The destinations are checked after the outbox has been flushed and the commands have run,
  // since the button itself just sends a command.
  SyncCount.store(AllowedSyncCount);
  FlushOutbox();
  DoCommands();
  EXPECT_EQ(men[0]->destSite.get(), house);
  EXPECT_EQ(men[1]->destSite.get(), house);
  EXPECT_EQ(men[2]->destSite.get(), nullptr);
  // A global pointer into this test's world, cleared before that world is torn down.
  CurrHouse = nullptr;
}

TEST_F(AllMenTest, BarsStayWithinTheirThirtyTwoPixels) {
  struct Case {
    int32_t value, scale, length;
  };
  // Health is value / scale of 32 pixels: 50 of 10 would be 160 and is cut to 32. A scale of 0 or
  // less gives an empty bar, not a division by zero, and a negative value is empty too.
  const Case health[] = {{9, 32, 9}, {19, 32, 19}, {20, 32, 20}, {50, 10, 32}, {5, 0, 0}, {5, -3, 0}, {-4, 32, 0}};
  for (const Case& c : health) EXPECT_EQ(AllMenBar(c.value, c.scale), c.length) << c.value << "/" << c.scale;
  // Experience is measured from the base up to 100: 55 over a base of 10 is halfway, so 16 pixels.
  // At or below the base the bar is empty; a base of 100 or more leaves no span to divide by and
  // gives a full bar.
  const Case experience[] = {{10, 10, 0}, {5, 10, 0}, {55, 10, 16}, {100, 10, 32}, {0, 100, 32}, {50, 150, 32}};
  for (const Case& c : experience)
    EXPECT_EQ(AllMenExperienceBar(c.value, c.scale), c.length) << c.value << " over " << c.scale;
}

}  // namespace
}  // namespace behaviourtest
