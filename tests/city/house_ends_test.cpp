// The end of a house by mode, the record freed when its object's script ends, a player's lost
// headquarters, and changes of owner.
#include <gtest/gtest.h>

#include "city/estates.h"
#include "city/house_ownership.h"
#include "city/level_tables.h"
#include "platform/balance_file.h"
#include "tests/city/estate_fixture.h"
#include "world/local_events.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/flags.h"
#include "world/step_counters.h"

namespace {

using citytest::EstateTest;

// Builds small estates and checks what DestroyHouse and ChangeHouseOwner leave on the map, in the
// team counts and in the lists. Destroying a house does not free its record: it marks the house as
// dying and starts objects whose destructors do the rest. The tests therefore end those objects
// with KillOppn to reach the later stages, the freeing of the record and the quake's damage to
// other houses. Where houses fall or change hands case by case, each case begins with
// NewEstateMap.
constexpr int32_t kFlooded = 0x40000;

class HouseEndTest : public EstateTest {
 protected:
  // A Diner of Green on the plot (4, 4)-(9, 9), its fence round the plot's border and an object
  // in its garden.
  HOUSE* Diner(bool site = false) {
    HOUSE* h = Booked(kTeamGreen, kHouseDiner1, 4, 4, 9, 9, site);
    // These loops lay rows 4 and 9 with their corners, 12 tiles, and the next pair the 8 tiles
    // left in columns 4 and 9. The owner's number is added to the fence's base value, so the
    // overlay tells whose fence it is.
    for (int32_t x = 4; x <= 9; ++x)
      for (int32_t y : {4, 9}) Overlay(x, y) = static_cast<uint16_t>(FenceValue() + kTeamGreen);
    for (int32_t y = 5; y <= 8; ++y)
      for (int32_t x : {4, 9}) Overlay(x, y) = static_cast<uint16_t>(FenceValue() + kTeamGreen);
    Overlay(6, 6) = static_cast<uint16_t>(5 * FindSpfxRow(kSpfxObjectCodeFirst));
    // All 36 tiles are marked, so any tile that DestroyHouse does not turn back to kMapBuildable
    // is noticed.
    for (int32_t y = 4; y <= 9; ++y)
      for (int32_t x = 4; x <= 9; ++x) MapFlags[y * MapWidth + x] = kMapBuilt | kMapHouse;
    return h;
  }
  static int32_t FenceValue() { return 5 * FindSpfxRow(FenceCode(kFencePicket) + 1); }
};

TEST_F(HouseEndTest, DestroyByModeAndFlood) {
  struct Case {
    const char* name;
    int32_t mode;
    bool flooded, site;
    bool rubble, innerCleared, quake;
    int32_t fireballs;
    bool ruinShown;
  };
  // Mode 0 gives fire and, for a finished house, a quake; mode 1 drops both but still lays rubble;
  // mode 2 leaves the ground and the garden object alone. A flood overrides mode 0: no fire, quake
  // or rubble, yet the garden is cleared.
  const Case cases[] = {
      {"ordinary", 0, false, false, true, true, true, 16, true},
      {"a building site", 0, false, true, true, true, false, 16, false},
      {"no fire", 1, false, false, true, true, false, 0, true},
      {"quietly", 2, false, false, false, false, false, 0, false},
      {"flooded", 0, true, false, false, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewEstateMap();
    HOUSE* h = Diner(c.site);
    if (c.flooded) h->flags |= kFlooded;
    const int32_t objectValue = Overlay(6, 6);

    DestroyHouse(h, c.mode);

    EXPECT_EQ(h->state, kHouseDying);
    EXPECT_EQ(h->strength, 0);
    EXPECT_EQ(h->flags & kHouseStanding, 0);
    EXPECT_EQ(Tile(7, 7) == BrushTile(kBrushEmptyPlot, 7, 7), c.rubble);
    EXPECT_EQ(Overlay(6, 6), c.innerCleared ? 0 : objectValue);
    EXPECT_EQ(Overlay(4, 4), 0) << "the fence goes in every mode";
    for (int32_t y = 4; y <= 9; ++y)
      for (int32_t x = 4; x <= 9; ++x)
        ASSERT_EQ(MapFlags[y * MapWidth + x], kMapBuildable) << x << "," << y;
    EXPECT_EQ(Running(PRG_Fireball_prg), c.fireballs);
    EXPECT_EQ(WithDestructor(PRG_DESTR_Earthquake) != nullptr, c.quake);
    OPPN* object = WithDestructor(PRG_DESTR_Kill_House);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->destSite.get(), h);
    EXPECT_EQ(object->frameno != 0, c.ruinShown);
    EXPECT_EQ(object->sqf_hostile, c.flooded ? 1 : 0);
    EXPECT_EQ(RadarEvents[0].pattern, kRadarHouseDestroyed);
    EXPECT_EQ(RadarEvents[0].arg, kTeamGreen);
    // Emptied so that the next case reads its own event at index 0, not this one's.
    ClearRadarEvents();
  }
}

TEST_F(HouseEndTest, TheRecordIsFreedWhenTheCollapseEndsWithEveryCountBack) {
  HOUSE* keep = Booked(kTeamRed, kHouseBooze1, 3, 3, 3, 3);
  HOUSE* h = Diner();
  const int32_t slot = static_cast<int32_t>(h - HouseSlot(0));
  // One worker is in the house and the other only on his way to it: the first must die with the
  // house, the second be sent home.
  OPPN* inside = AddPerson(kCharWorker, kTeamGreen, 6, 6);
  inside->currSite.set(h);
  inside->sqf_inhouse = 1;
  OPPN* going = AddPerson(kCharWorker, kTeamGreen, 0, 0);
  going->destSite.set(h);

  DestroyHouse(h, 0);
  EXPECT_EQ(inside->htk, 0);  // dying
  EXPECT_EQ(inside->subactionLoop, ListDie);
  // The links of both workers go at once, so neither still points at the slot when it is freed and
  // taken again.
  EXPECT_EQ(inside->currSite.get(), nullptr);
  EXPECT_EQ(inside->sqf_inhouse, 0);
  EXPECT_EQ(going->destSite.get(), nullptr);
  EXPECT_EQ(going->subactionLoop, ListReturnHome);
  EXPECT_EQ(keep->stressParts[7], ExplosionStress);

  // Ending the object runs its destructor, which frees the record; until then the dying house
  // keeps its slot.
  KillOppn(WithDestructor(PRG_DESTR_Kill_House));
  EXPECT_EQ(h->id, 0);
  EXPECT_EQ(Recount(), Booked());
  EXPECT_EQ(TeamData[kTeamGreen].housesByType[kHouseDiner1], 0);
  EXPECT_EQ(TeamData[kTeamGreen].completeHouses, 0);
  EXPECT_EQ(HBlkList[block].houses.get(), keep);
  // With one house left, the block's chain leads from keep back to itself, not to null.
  EXPECT_EQ(keep->nextInBlock.get(), keep);
  EXPECT_EQ(pHouseList->next.get(), keep);
  EXPECT_EQ(AllocHouseSlot(), HouseSlot(slot)) << "the slot is free again";
}

TEST_F(HouseEndTest, TheQuakeShakesStandingHousesByDistance) {
  CurtainProtectionPC = 50;
  const int32_t uses = PRODUCTS[kProductCurtain].chargesPerUse;
  PRODUCTS[kProductCurtain].chargesPerUse = 7;
  HOUSE* centre = Diner();
  // Plots 25 and 32 tiles further along x: 400 and 512 map units from the centre's middle.
  struct Case {
    const char* name;
    int32_t shift;
    bool headquarters, curtain;
    int32_t wantStrength;
  };
  // Unprotected, the house in reach loses 4 * 2187 = 8748 and keeps 1252. The curtain's 50 percent
  // comes off before the factor of four and rounds down, 2187 to 1093, so the loss is 4372 and
  // 5628 is left; halving the total would give 4374.
  const Case cases[] = {
      {"in reach", 25, false, false, 10000 - 4 * 2187},
      {"in reach behind a curtain", 25, false, true, 10000 - 4 * (2187 * 50 / 100)},
      {"a headquarters", 25, true, false, 10000},
      {"out of reach", 32, false, false, 10000},
  };
  std::vector<HOUSE*> houses;
  for (const Case& c : cases) {
    HOUSE* h = AddHouse(kTeamRed, kHouseDiner1, 4 + c.shift, 4, 9 + c.shift, 9);
    if (c.headquarters) h->flags |= kHouseHeadquarters;
    if (c.curtain) {
      h->products[12] = 0x10;
      h->productCharges[12] = 100;
    }
    houses.push_back(h);
  }
  DestroyHouse(centre, 0);
  OPPN* quake = WithDestructor(PRG_DESTR_Earthquake);
  ASSERT_NE(quake, nullptr);
  EXPECT_EQ(quake->teamno, kTeamGreen);
  // The quake's destructor deals the damage, so the strengths are read only after its object has
  // ended.
  KillOppn(quake);
  for (size_t i = 0; i < houses.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(houses[i]->strength, cases[i].wantStrength);
    EXPECT_EQ((houses[i]->flags2 & 0x20) != 0, cases[i].wantStrength != 10000);
  }
  // The curtain spends one use of its charges.
  EXPECT_EQ(houses[1]->productCharges[12], 100 - 7);
  PRODUCTS[kProductCurtain].chargesPerUse = uses;
}

TEST_F(HouseEndTest, APlayersHeadquartersEndsItsGame) {
  struct Case {
    int32_t owner;
    bool ends;
  };
  for (const Case& c : {Case{kTeamGreen, true}, Case{kTeamCouncil, false}}) {
    SCOPED_TRACE(c.owner);
    NewEstateMap();
    ClearOutbox();
    HOUSE* townHall = AddHouse(kTeamCouncil, kHouseTownHall, 12, 12, 13, 13);
    TeamData[kTeamCouncil].hq.set(townHall);
    HOUSE* hq = Booked(c.owner, kHouseHomebase1, 4, 4, 9, 9);
    hq->flags |= kHouseHeadquarters;
    // The Council keeps the town hall as its hq, so its destroyed house has the headquarters flag
    // alone, and that must not end a game.
    if (c.owner != kTeamCouncil) TeamData[c.owner].hq.set(hq);
    DestroyHouse(hq, 1);
    if (c.ends) {
      ASSERT_EQ(Endings().size(), 1u);
      EXPECT_EQ(Endings()[0], std::make_pair(int32_t{kTeamGreen}, 5));
      EXPECT_EQ(TeamData[kTeamGreen].hq.get(), townHall);
    } else {
      EXPECT_TRUE(Endings().empty());
    }
    EXPECT_EQ(recorder.Count("TeamEliminated"), 1);
  }
}

TEST_F(HouseEndTest, AHouseWhoseEndLosesTheMissionLeavesItsTextForAfterTheStep) {
  struct Case {
    const char* name;
    int32_t nodes;
    std::vector<int32_t> texts;
  };
  // With one node the loss leaves text 997 and one ending; with two nodes the same house falls
  // without either.
  for (const Case& c : {Case{"one machine", 1, {997}}, Case{"a network game", 2, {}}}) {
    SCOPED_TRACE(c.name);
    NewEstateMap();
    ClearOutbox();
    ClearLocalEvents();
    NumNodes = c.nodes;
    LevelNo = 11;
    HOUSE* h = Booked(TeamOrder[3], kHouseUnder3, 4, 4, 9, 9);
    DestroyHouse(h, 1);
    std::vector<int32_t> texts;
    // Taking an event removes it, so the loop empties the queue; events of other kinds are dropped
    // uncounted.
    for (LocalEvent e; TakeLocalEvent(&e);)
      if (e.kind == LocalEventKind::kShowTextNow) texts.push_back(e.value1);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(Endings().size(), c.nodes == 1 ? 1u : 0u);
  }
  NumNodes = 1;
}

TEST_F(HouseEndTest, ChangesOfOwnerKeepTheCountsAndTheSoldMark) {
  struct Case {
    const char* name;
    bool site;
  };
  for (const Case& c : {Case{"a finished house", false}, Case{"a building site", true}}) {
    SCOPED_TRACE(c.name);
    NewEstateMap();
    HOUSE* h = Diner(c.site);
    h->undesSent[2] = 7;
    // A Red person in the house is an intruder while the Council owns it, so 1, and no longer once
    // Red does, so 0.
    OPPN* rival = AddPerson(kCharGangster, kTeamRed, 6, 6);
    rival->currSite.set(h);

    ChangeHouseOwner(h, kTeamCouncil);
    EXPECT_EQ(h->owner, kTeamCouncil);
    EXPECT_EQ(h->stamp, kTeamGreen);
    EXPECT_NE(h->flags2 & 0x100000, 0) << "sold to the Council";
    EXPECT_EQ(h->undesSent[2], 0);
    EXPECT_EQ(h->intruders, 1);
    EXPECT_EQ(Overlay(4, 4), FenceValue() + kTeamCouncil);
    EXPECT_EQ(Recount(), Booked());

    ChangeHouseOwner(h, kTeamRed);
    EXPECT_EQ(h->flags2 & 0x100000, 0) << "a change back clears the mark";
    EXPECT_EQ(Overlay(9, 6), FenceValue() + kTeamRed);
    EXPECT_EQ(h->intruders, 0);
    EXPECT_EQ(Recount(), Booked());
    EXPECT_EQ(TeamData[kTeamRed].completeHouses, c.site ? 0 : 1);
    EXPECT_EQ(TeamData[kTeamRed].sites, c.site ? 1 : 0);
  }
}

TEST_F(HouseEndTest, FinishedHousesBookFlagsYardsAndBraziers) {
  MyTeam = kTeamGreen;
  Human(kTeamGreen);
  // Static, because the two global pointers still hold its address after the test returns. The
  // second finished house reaches the entry 2; none here reaches 999.
  static const int32_t kList[] = {2, 999};
  HumanBrazierList = ComputerBrazierList = kList;
  HOUSE* townHall = AddHouse(kTeamCouncil, kHouseTownHall, 3, 3, 5, 5);
  TeamData[kTeamCouncil].hq.set(townHall);
  HOUSE* yard = AddHouse(kTeamGreen, kHouseCement, 6, 3, 8, 5);
  // AddHouseToTeam moves a house from the sites to the finished ones, so a site is booked first
  // and the count goes from 1 to 0.
  ++TeamData[kTeamGreen].sites;
  AddHouseToTeam(yard);
  EXPECT_EQ(TeamData[kTeamGreen].completedByType[kHouseCement], 1);
  EXPECT_EQ(TeamData[kTeamGreen].completeHouses, 1);
  EXPECT_EQ(TeamData[kTeamGreen].sites, 0);
  EXPECT_EQ(TeamData[kTeamGreen].yardBuilt[kResourceCement], 1);
  EXPECT_EQ(Flags[3], 1) << "first Cement yard of MyTeam";
  const size_t before = MainList().size();
  HOUSE* second = AddHouse(kTeamGreen, kHouseCement, 6, 7, 8, 9);
  AddHouseToTeam(second);
  EXPECT_EQ(MainList().size(), before + 2) << "a council worker carries a brazier";
  EXPECT_EQ(Flags[100], -1);
}

}  // namespace
