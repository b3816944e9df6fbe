// Houses under test: the accounts' MiniWorld on a 32 x 32 map of free ground in one house block,
// with the balance values of a few house types, fences and tools set by the fixture and put back
// afterwards, and the refusals shown on the panel recorded.
#pragma once

#include <string>
#include <vector>

#include "city/house_build.h"
#include "city/house_commands.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/spfx_types.h"
#include "tests/city/accounts_fixture.h"
#include "world/local_events.h"
#include "world/maps.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/team_data.h"

namespace citytest {

class HousesTest : public AccountsTest {
 protected:
  // The house type most tests build: a 3 x 4 building whose door is 2 blocks from its corner.
  static constexpr int32_t kType = kHouseDiner1;

  void SetUp() override {
    AccountsTest::SetUp();
    savedHouses_ = HOUSES;
    savedFences_ = FENCES;
    savedTools_ = TOOLS;
    savedProducts_ = PRODUCTS;
    savedResources_ = RESOURCES;
    savedRelief_ = GardenStressRelief;
    GardenStressRelief = 4;
    // The corner posts from another row than the pieces, so that the tests tell them apart.
    for (size_t i = 0; i < FENCES.size(); ++i) {
      FENCES[i].pieceIndex = FindSpfxRow(FENCES[i].pieceCode);
      FENCES[i].postIndex = FindSpfxRow(FENCES[(i + 1) % FENCES.size()].pieceCode);
      FENCES[i].buildWork = 5;
    }
    for (TeamInfo& t : TEAMS) t.signIndex = FindSpfxRow(t.signCode);
    for (HouseType& h : HOUSES) {
      h.basePrice = 100;
      h.workPerTile = 1;
      h.strengthOwn = 1000;
      h.strengthElsewhere = 750;
      h.plotMarginX = h.plotMarginY = 1;
      h.perTeamLimit = 2;
    }
    HOUSES[kType].materials[0] = 10;
    HOUSES[kType].materials[2] = 5;
    TOOLS[kToolHands].workRate = 1;
    Map(std::vector<std::string>(32, std::string(32, '.')));
    block_ = AddBlock(0, 0, 31, 31);
  }
  void TearDown() override {
    HOUSES = savedHouses_;
    FENCES = savedFences_;
    TOOLS = savedTools_;
    PRODUCTS = savedProducts_;
    RESOURCES = savedResources_;
    GardenStressRelief = savedRelief_;
    AccountsTest::TearDown();
  }

  // A plot with its corner at (x, y), (pw + 1) x (pd + 1) tiles, the building's front corner two
  // tiles in from the corner on both sides.
  static HousePlot Plot(int32_t type, int32_t facing, int32_t x, int32_t y, int32_t pw, int32_t pd) {
    HousePlot p{};
    p.type = type;
    p.facing = facing;
    p.width = HOUSES[type].width;
    p.depth = HOUSES[type].depth;
    p.x = x;
    p.y = y;
    p.marginX = p.marginY = 2;
    p.plotW1 = pw;
    p.plotD1 = pd;
    return p;
  }
  // A building site of the fixture's type for `owner` on a 10 x 10 plot with its corner at
  // (20, 20).
  static HOUSE* Site(int32_t owner, int32_t type = kType) {
    const HousePlot plot = Plot(type, 0, 20, 20, 9, 9);
    return NewHouse(&plot, -1, owner);
  }
  // A worker of the house's owner with `experience` at the house, outside or inside it.
  OPPN* Worker(HOUSE* house, int32_t experience, bool inside = false) {
    OPPN* w = AddPerson(kCharWorker, house->owner, 5, 5);
    w->currSite.set(house);
    w->experience = experience;
    w->sqf_inhouse = inside ? 1 : 0;
    return w;
  }
  // The records running AnimHouse_prg for the house.
  static int HouseObjects(const HOUSE* house) {
    int n = 0;
    for (OPPN* rec : MainList())
      n += rec->main_prg.row() == PRG_AnimHouse_prg && rec->owner.get() == house ? 1 : 0;
    return n;
  }

  int32_t block_ = 0;
  // Texts shown as refusals, in order.
  // The refusals' help texts that the local events asked for.
  static std::vector<int32_t> Feedback() {
    std::vector<int32_t> texts;
    LocalEvent e;
    while (TakeLocalEvent(&e))
      if (e.kind == LocalEventKind::kButtonFeedback) texts.push_back(e.value1);
    return texts;
  }

 private:
  decltype(HOUSES) savedHouses_;
  decltype(FENCES) savedFences_;
  decltype(TOOLS) savedTools_;
  decltype(PRODUCTS) savedProducts_;
  decltype(RESOURCES) savedResources_;
  int32_t savedRelief_ = 0;
};

}  // namespace citytest
