// The selection is this machine's own: machines that select different persons keep the same world.
#include <gtest/gtest.h>

#include <vector>

#include "app/headless_runner.h"
#include "game/screen_requests.h"
#include "tests/support/game_folder.h"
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

  // Five game days with three persons on the map, `selected` of them chosen (-1 none). Their update
  // marks start clear, as once the panel has shown them.
  static std::vector<DayHash> Run(int32_t selected) {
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

TEST_F(SelectionTest, MachinesWithDifferentSelectionsGiveTheSameDayHashes) {
  std::vector<DayHash> none = Run(-1);
  ASSERT_GE(none.size(), 4u);
  EXPECT_EQ(Run(0), none);
  EXPECT_EQ(Run(2), none);
}

}  // namespace
