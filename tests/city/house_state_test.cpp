// The daily state of houses and what comes out of them, on a MiniWorld town: fires by band, pests,
// ghosts, parties, seepage and waste; waste clearers, wanderers and the factories' delivery men.
#include <gtest/gtest.h>

#include <set>

#include "behaviour/action_lists.h"
#include "city/daily_checks.h"
#include "city/house_ownership.h"
#include "platform/random.h"
#include "platform/spfx_types.h"
#include "tests/city/daily_fixture.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/tube_sites.h"

namespace citytest {
namespace {

// Runs the daily checks Chk_HseState and Chk_HouseTenants on a small town and looks at what they
// leave in the houses, on the map and among the objects. Tests that depend on dates set or advance
// GameTime themselves. Flames and ghosts are counted by walking the object list from behind its
// head up to the record without a next, which is not counted. Cases in a table rebuild the world
// with ResetWorld and Town first, since houses, stocks and people would carry over.
int32_t Objects(bool (*pred)(const OPPN*, const HOUSE*), const HOUSE* h) {
  int32_t n = 0;
  for (OPPN* o = OppnList->next.get(); o && o->next; o = o->next.get())
    if (o->id != 0 && pred(o, h)) ++n;
  return n;
}
// Programs are compared by the tag of a reference, so PRG_Flames_prg is put into a ProgramRef
// first; destSite ties the flame to its house.
bool IsFlame(const OPPN* o, const HOUSE* h) {
  ProgramRef flames;
  flames.set(PRG_Flames_prg);
  return o->main_prg.tag == flames.tag && o->destSite.get() == h;
}
// Ghosts are known by where their sequence starts, whatever the house, so callers may pass null
// for it.
bool IsGhost(const OPPN* o, const HOUSE*) { return o->seq_start == SeqEntryRef(SE_seqHauntGhost); }
int32_t FireEvents() {
  int32_t n = 0;
  for (const RadarEvent& e : RadarEvents) n += e.pattern == kRadarHouseFire;
  return n;
}

class HouseStateTest : public DailyTest {
 protected:
  void SetUp() override {
    DailyTest::SetUp();
    ClearRadarEvents();
  }
};

TEST_F(HouseStateTest, AFallingStrengthLightsOneFlamePerBandLostAndOneRadarEvent) {
  struct Case {
    const char* name;
    int32_t oldBand, strength, maxStrength;
    bool slotsShort;
    int32_t flames;
    int32_t band;  // afterwards
  };
  // A sound house is band 4, and each band lost lights a flame: 2500 of 10000 is band 2, so a fall
  // from 4 gives 2 flames. The old band 1000 means that none was noted yet and counts as 4, so
  // 3333, band 3, gives 1. A site with maxStrength 0 keeps its 1000.
  const Case cases[] = {
      {"full to a third", 4, 3333, 10000, false, 1, 3},
      {"full to a quarter", 4, 2500, 10000, false, 2, 2},
      {"a first check of a sound house", 1000, 10000, 10000, false, 0, 4},
      {"a first check of a house at a third", 1000, 3333, 10000, false, 1, 3},
      {"no change", 3, 3400, 10000, false, 0, 3},
      {"a new site has no band", 1000, 0, 0, false, 0, 1000},
      {"under 32 free slots", 4, 1000, 10000, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Town();
    ClearRadarEvents();
    HOUSE* h = houses[0];
    h->owner = kTeamRed;
    h->conditionBand = c.oldBand;
    h->strength = c.strength;
    h->maxStrength = c.maxStrength;
    const int32_t free = OppnFreeCount;
    // Only the counter is lowered, to one under the limit of 32; the slots themselves stay free.
    // The band still falls to 1 though no flame is lit.
    if (c.slotsShort) OppnFreeCount = 31;
    Chk_HseState();
    OppnFreeCount = free;
    EXPECT_EQ(Objects(IsFlame, h), c.flames);
    EXPECT_EQ(FireEvents(), c.flames ? 1 : 0);
    EXPECT_EQ(h->conditionBand, c.band);
  }
}

TEST_F(HouseStateTest, TheFirstFireOfTheGameAtMyTeamsHouseIsToldOnce) {
  Flags[2] = 0;
  const int32_t before = Messages(313);
  for (HOUSE* h : houses) {
    h->conditionBand = 4;
    h->strength = 2000;
  }
  Chk_HseState();
  // A second, deeper fall gives the check another chance to report a fire; the flag set by the
  // first must keep it quiet.
  houses[0]->strength = 500;
  Chk_HseState();
  EXPECT_EQ(Messages(313), before + 1);
  EXPECT_EQ(Flags[2], -1);
}

TEST_F(HouseStateTest, AnEmptyHouseIsInfestedAfterMoreThanAYearUnlessAMouseTrapWaits) {
  for (bool trap : {false, true}) {
    SCOPED_TRACE(trap ? "trap" : "no trap");
    ResetWorld();
    Town();
    HOUSE* h = houses[0];
    h->flags &= ~kHouseLet;
    h->tenantType = kTenantEmpty;
    h->tenantSince = GameTime;
    if (trap) h->productCharges[kProductMouseTrap] = 2;
    const int32_t emptied = GameTime;
    // Exactly 360 days are not yet enough; the check at 361 brings the pest.
    GameTime = emptied + 360;
    Chk_HseState();
    EXPECT_EQ(h->tenantType, kTenantEmpty);
    PRODUCTS[kProductMouseTrap].chargesPerUse = 1;
    GameTime = emptied + 361;
    Chk_HseState();
    EXPECT_EQ(h->tenantType, trap ? kTenantEmpty : kTenantCockroach);
    EXPECT_EQ(h->productCharges[kProductMouseTrap], trap ? 1 : 0) << "a charge used";
    if (trap) EXPECT_EQ(h->tenantSince, GameTime) << "the year starts again";
    else EXPECT_TRUE(h->countdown >= 10 && h->countdown < 40);
  }
}

TEST_F(HouseStateTest, GhostsOnlyEveryFourthDayAndTheHousesAfterAreStillChecked) {
  houses[0]->flags |= 0x400000;
  houses[2]->partyTime = GameTime - 301;
  houses[2]->flags |= 0;
  // 1001 is no multiple of 4, so no ghost comes, but the party in the later house 2 must still
  // end: the check may not stop at the haunted house 0. 1004 and 1008 are both multiples of 4.
  GameTime = 1001;
  Chk_HseState();
  EXPECT_EQ(Objects(IsGhost, nullptr), 0);
  EXPECT_EQ(houses[2]->partyTime, 0) << "a party past 300 days ends";
  GameTime = 1004;
  Chk_HseState();
  EXPECT_EQ(Objects(IsGhost, nullptr), 1);
  houses[0]->flags2 |= 0x01000000;
  GameTime = 1008;
  Chk_HseState();
  EXPECT_EQ(Objects(IsGhost, nullptr), 1) << "a house that keeps its ghosts away";
  // A haunted house ends any party at once.
  houses[0]->partyTime = GameTime;
  // This party began today, so the limit of 300 days cannot be what ends it.
  Chk_HseState();
  EXPECT_EQ(houses[0]->partyTime, 0);
}

TEST_F(HouseStateTest, FloodWaterSeepsToANeighbourTouchingAtACornerAndLaysWaste) {
  WasteSpfxBase = 5 * FindSpfxRow(kWasteCode);
  HOUSE* wet = houses[0];  // plot (3, 3)-(6, 6)
  wet->flags |= kHouseFlooded;
  wet->tilesLaid = -1;
  wet->water = 3;
  HOUSE* corner = AddHouse(kTeamGreen, kHouseBrick, 7, 7, 9, 9);
  HOUSE* dry = AddHouse(kTeamGreen, kHouseBrick, 3, 8, 6, 9);
  dry->flags2 |= 0x20000000;  // never floods
  FENCES[0].stateValue = 2;
  wet->fence = corner->fence = houses[1]->fence = 0;
  corner->lastWaterproof = GameTime;  // dry until today
  // These checks fall 0 to 3 days after lastWaterproof and find the house dry; the one after the
  // loop falls on day 4 and lets the water in.
  for (int32_t day = 0; day < 4; ++day, ++GameTime) {
    Chk_HseState();
    EXPECT_EQ(corner->flags & kHouseSeeping, 0) << day;
  }
  Chk_HseState();
  EXPECT_NE(corner->flags & kHouseSeeping, 0);
  EXPECT_EQ(corner->tilesLaid, 0);
  EXPECT_EQ(corner->lastWaterproof, GameTime);
  EXPECT_EQ(houses[1]->flags & kHouseSeeping, 0) << "a tile apart";
  EXPECT_EQ(dry->flags & kHouseSeeping, 0);
  // Three waste objects on free cells inside the plot, one a day.
  EXPECT_EQ(wet->puddles, 3);
  // Five checks have run, but the 3 units of water were gone after three, so no fourth object is
  // laid.
  EXPECT_EQ(wet->water, 0);
  int32_t waste = 0;
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x)
      if (Overlay(x, y) >= WasteSpfxBase && Overlay(x, y) < WasteSpfxBase + 20) {
        ++waste;
        EXPECT_TRUE(x > 3 && x < 6 && y > 3 && y < 6) << x << "," << y;
      }
  EXPECT_EQ(waste, 3);
}

class TenantsOutTest : public DailyTest {
 protected:
  HOUSE* Factory(int32_t owner) {
    HOUSE* f = AddHouse(owner, kHouseGadget, 24, 3, 27, 6);
    f->flags |= kHouseFactory;
    return f;
  }
  void Order(int32_t team, int32_t product, int32_t x, int32_t y) {
    Ring(team)[TeamData[team].deliveryTail] = {product, x, y};
    ++TeamData[team].deliveryTail;
  }
};

TEST_F(TenantsOutTest, AFactoryDeliversWhatIsInStockForHumansAndAnythingForComputers) {
  struct Case {
    const char* name;
    bool computer;
    int32_t stock;
    bool delivers;
  };
  const Case cases[] = {{"human, in stock", false, 1, true},
                        {"human, none in stock", false, 0, false},
                        {"computer, none in stock", true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Town();
    if (c.computer) Computer(kTeamGreen);
    HOUSE* f = Factory(kTeamGreen);
    PRODUCTS[kProductPineTree1].intoHouse = 0;
    TeamData[kTeamGreen].productStock[kProductPineTree1] = static_cast<uint8_t>(c.stock);
    Order(kTeamGreen, kProductPineTree1, 8, 8);
    for (int32_t day = 0; day < 3; ++day) Chk_HouseTenants();
    EXPECT_EQ(Count(kTeamGreen, kCharDelivery), c.delivers ? 1 : 0) << "one a day at most";
    EXPECT_EQ(f->countdown, c.delivers ? 5 : 3) << "its man stays out";
    // Expected in each case: the human's one item is taken, and a computer's delivery from an
    // empty stock must not count below zero.
    EXPECT_EQ(TeamData[kTeamGreen].productStock[kProductPineTree1], 0);
    if (!c.delivers) continue;
    OPPN* man = First(kTeamGreen, kCharDelivery);
    EXPECT_EQ(f->tenantOppn.get(), man);
    EXPECT_EQ(man->activitycount, 0);
    EXPECT_EQ(man->cadettype, 276);
    EXPECT_EQ(man->subactionList, ListDeliver);
  }
}

TEST_F(TenantsOutTest, TheDeliveryManStandsOnTheFirstFreeCellBesideTheOrder) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> taken;
    int32_t x, y, taskcount;
  };
  // The order lies at (8, 8). The cells are tried at y + 1, x + 1, x - 1 and y - 1, and the
  // order's own cell is used when all four are blocked. taskcount tells which was chosen: 3, 2, 0,
  // 1, or 4 for the order's own cell.
  const Case cases[] = {
      {{}, 8, 9, 3},
      {{{8, 9}}, 9, 8, 2},
      {{{8, 9}, {9, 8}}, 7, 8, 0},
      {{{8, 9}, {9, 8}, {7, 8}}, 8, 7, 1},
      {{{8, 9}, {9, 8}, {7, 8}, {8, 7}}, 8, 8, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taskcount);
    ResetWorld();
    Town();
    Computer(kTeamGreen);
    Factory(kTeamGreen);
    for (auto [x, y] : c.taken) MapFlags[y * MapWidth + x] &= static_cast<uint8_t>(~kMapFree);
    PRODUCTS[kProductPineTree1].intoHouse = 0;
    Order(kTeamGreen, kProductPineTree1, 8, 8);
    Chk_HouseTenants();
    OPPN* man = First(kTeamGreen, kCharDelivery);
    ASSERT_NE(man, nullptr);
    // The man heads for the middle of the cell, 16 units to a tile: (8, 9) gives 136 and 152.
    EXPECT_EQ(man->DestnX, 16 * c.x + 8);
    EXPECT_EQ(man->DestnY, 16 * c.y + 8);
    EXPECT_EQ(man->taskcount, c.taskcount);
  }
}

TEST_F(TenantsOutTest, WasteOnThePlotBringsTheTenantOutToClearIt) {
  // Only the count is set and no waste is laid on the map, so puddles alone must bring the tenant
  // out.
  houses[0]->puddles = 2;
  Chk_HouseTenants();
  OPPN* t = houses[0]->tenantOppn.get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->subactionList, ListClearWasteHome);
  EXPECT_EQ(t->targetSite.get(), houses[0]);
  EXPECT_EQ(houses[0]->tenantEvent, 366);
}

TEST_F(TenantsOutTest, WhereAWandererGoesByWhatItsBlockHas) {
  struct Case {
    const char* name;
    int32_t type;
    bool tube, hospital, cemetery, complaint;
    std::set<int32_t> events;  // tenant events seen over many draws (0: a stroll at home)
  };
  const Case cases[] = {
      {"a tenant with nothing about", kCharTenantM, false, false, false, false, {0}},
      {"a tenant and a tube", kCharTenantM, true, false, false, false, {0, 364}},
      {"a child never takes the tube", kCharChild1, true, false, false, false, {0}},
      {"a hospital and a cemetery", kCharTenantF, false, true, true, false, {0, 362, 365}},
      {"an open complaint", kCharTenantM, true, true, true, true, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int32_t> seen;
    // The set seen must equal the expected one exactly: forty seeds give each place on offer the
    // chance to come up, and a place that should not be chosen fails the case.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      ResetWorld();
      Town();
      // Set after the town is built, so that building it cannot change the draws.
      RndSeed = seed * 7919;
      HOUSE* h = houses[0];
      if (c.tube) AddTube(12, 8, 0);
      if (c.hospital) {
        AddHouse(kTeamCouncil, kHouseHospital, 8, 8, 10, 9);
        HBlkList[blockA].publicCounts[0] = 1;
      }
      if (c.cemetery) {
        AddHouse(kTeamCouncil, kHouseCemetery, 13, 8, 16, 9);
        HBlkList[blockA].publicCounts[1] = 1;
      }
      if (c.complaint) h->complaints = 2;
      // Cleared so that 0 after the call means no event was set, which is the stroll at home.
      h->tenantEvent = 0;
      OPPN* p = CreatePerson(c.type, kTeamGreen, 4, 4);
      WhereToWander(h, p);
      // An open complaint wins over tube, hospital and cemetery alike. It is noted as -1, and the
      // tenant event is not looked at.
      if (p->subactionList == ListGoAndAct21) {
        seen.insert(-1);
        EXPECT_EQ(p->destSite.get(), h);
        continue;
      }
      seen.insert(h->tenantEvent);
      if (h->tenantEvent == 0) {
        EXPECT_EQ(p->subactionList, ListGoAndWait);
        EXPECT_EQ(p->destSite.get(), h);
      }
      if (h->tenantEvent == 364) EXPECT_EQ(p->DestnX, 12 * 16 + 8);
    }
    EXPECT_EQ(seen, c.events);
  }
}

}  // namespace
}  // namespace citytest
