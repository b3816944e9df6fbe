// The selection, the view and the pop-ups are this machine's own: machines that differ in them
// keep the same world.
#include <gtest/gtest.h>

#include <vector>

#include "app/headless_runner.h"
#include "game/screen_requests.h"
#include "tests/support/game_folder.h"
#include "platform/game_globals.h"
#include "world/map_view.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/programs.h"
#include "world/selection.h"

// DayHash prints through the PrintTo of headless_runner_test.cpp.
void PrintTo(const DayHash& d, std::ostream* os);

namespace {

class SelectionTest : public testsupport::GameFolderTest {
 protected:
  void TearDown() override {
    CurrOppn = nullptr;
    NumSelected = 0;
    GameFolderTest::TearDown();
  }

  // What one machine has of its own.
  struct Local {
    int32_t selected = -1;  // which of the three persons, -1 none
    int32_t xorigin = 0, yorigin = 0;
    bool popup = false;  // a message waiting in this machine's ring
  };

  // Five game days with three persons on the map. Their update marks start clear, as once the
  // panel has shown them.
  static std::vector<DayHash> Run(Local local) {
    const int32_t selected = local.selected;
    HeadlessRunner runner;
    std::vector<OPPN*> people;
    for (int32_t i = 0; i < 3; ++i) {
      OPPN* rec = AllocOppn();
      AddOppn(&ProtoOppn, rec, 100 + 40 * i, 200);
      rec->main_prg.set(PRG_Dummy_prg);
      rec->sqf_update = 0;
      people.push_back(rec);
    }
    CurrOppn = nullptr;
    NumSelected = 0;
    if (selected >= 0) {
      CurrOppn = people[static_cast<size_t>(selected)];
      CurrOppn->sqf_selected = 1;
      NumSelected = 1;
    }
    Xorigin = local.xorigin;
    Yorigin = local.yorigin;
    if (local.popup) {
      EXPECT_NE(MessageRing, nullptr);
      if (MessageRing) QueueMessage(0, MyTeam, MyTeam, 1, 2, 300, 0, 0, 5);
    }
    SelectionUpdate = 0;
    EXPECT_TRUE(runner.RunSteps(100));
    // The daily mark reached this machine's panel without touching the person.
    EXPECT_EQ(SelectionUpdate, 1);
    if (CurrOppn) {
      EXPECT_EQ(CurrOppn->sqf_update, 0);
    }
    return runner.DayHashes();
  }
};

TEST_F(SelectionTest, MachinesWithDifferentSelectionsViewsAndPopUpsGiveTheSameDayHashes) {
  std::vector<DayHash> none = Run({});
  ASSERT_GE(none.size(), 4u);
  EXPECT_EQ(Run({.selected = 0}), none);
  EXPECT_EQ(Run({.selected = 2}), none);
  EXPECT_EQ(Run({.xorigin = 30, .yorigin = 12}), none);
  EXPECT_EQ(Run({.selected = 1, .xorigin = 5, .yorigin = 40, .popup = true}), none);
}

}  // namespace
