// Opening a house's screen: "SiteData" before it is complete, else its type's screen.
#include <gtest/gtest.h>

#include "platform/balance.h"
#include "screens/house_view.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "tests/support/game_folder.h"
#include "world/houses.h"

namespace {

// Opens houses with ViewHouse and checks which mode follows from the state and type, and that
// CurrHouse and CurrHouseID name the opened house. Each case starts again from the map with an
// empty mode stack.
class HouseViewTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ClearModeStack();
    CurrentMode = kModeScrollMap;
    CurrHouse = nullptr;
    CurrHouseID = 0;
  }
};

TEST_F(HouseViewTest, TheScreenFollowsTheStateAndType) {
  struct Case {
    int32_t type, state, mode;
  };
  for (const Case& c : {Case{kHouseTownHall, 2, kModeSiteData}, Case{kHouseBrick, 3, 21},
                        Case{kHouseHospital, 3, 27}, Case{kHouseHomebase2, 4, 18},
                        Case{kHouseDiner1, 3, 19}}) {
    HOUSE h{};
    h.id = 41;
    h.type = c.type;
    h.state = c.state;
    ClearModeStack();
    CurrentMode = kModeScrollMap;
    ViewHouse(&h);
    EXPECT_EQ(CurrentMode, c.mode) << c.type;
    EXPECT_EQ(CurrHouse, &h);
    EXPECT_EQ(CurrHouseID, 41);
  }
  // CurrHouse still points at the last case's local house, which no longer exists. Clearing it
  // also gives the null call a known value to leave alone.
  CurrHouse = nullptr;
  ViewHouse(nullptr);
  EXPECT_EQ(CurrHouse, nullptr);
}

}  // namespace
