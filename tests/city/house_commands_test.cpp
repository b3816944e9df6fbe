// The house and money commands through the executor: what each does to the houses and the teams,
// what it asks of the routines it calls, and what only the player's machine shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/house_build.h"
#include "city/tenants.h"
#include "tests/city/house_commands_fixture.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace citytest {
namespace {

// An estate owned by another player doubles the price, and its owner receives half of what is
// paid: 2 x 1001 = 2002, of which 1001 goes to Red. The Council's estate does not double it, and
// its half is truncated, 1001 / 2 = 500. On the team's own estate or an unowned one nobody is
// paid.
TEST_F(HouseCommandsTest, PlaceHouseMakesASiteAndPaysTheEstatesOwnerHalf) {
  struct Case {
    const char* name;
    int32_t team;
    int32_t x, y;       // plot corner
    int32_t owner;      // of the block under it
    int32_t siteValue;  // the price of a plot sized off the map
    int32_t cost;       // doubled on another player's estate
    int32_t ownerGets;
  };
  const Case cases[] = {
      {"ownEstate", kTeamGreen, 11, 10, kTeamGreen, 1001, 1001, 0},
      {"rivalsEstate", kTeamGreen, 22, 10, kTeamRed, 1001, 2002, 1001},
      {"rivalsEstateEvenCost", kTeamGreen, 22, 10, kTeamRed, 800, 1600, 800},
      {"councilsEstateOddCost", kTeamGreen, 22, 10, kTeamCouncil, 1001, 1001, 500},
      {"unownedEstate", kTeamGreen, 22, 10, -1, 1001, 1001, 0},
      {"computerOnThePlayersEstate", kTeamRed, 11, 10, kTeamGreen, 1001, 2002, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    // Rebuild does not restore the type table, so each case writes its own price and none inherits
    // the one before.
    HOUSES[kHouseDiner1].siteValue = c.siteValue;
    HOUSES[kHouseDiner1].defaultFence = kFenceBrick;  // the site's fence is 11 whatever the type
    const int32_t block = c.x < 12 ? greenBlock : redBlock;
    // Rebuild hands the blocks back to Green and Red, so the case's owner has to be written after
    // it.
    HBlkList[block].owner = c.owner;
    std::array<int32_t, kTeamRecords> cash{};
    for (int32_t t = 0; t < kTeamRecords; ++t) cash[t] = TeamData[t].cash;
    const std::vector<const HOUSE*> before = Houses();

    Execute(Place(c.team, kHouseDiner1, c.x, c.y));

    const std::vector<const HOUSE*> after = Houses();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The site is found by comparing the lists before and after, so the test does not depend on
    // where a new house is linked.
    const HOUSE* site = nullptr;
    for (const HOUSE* h : after)
      if (std::find(before.begin(), before.end(), h) == before.end()) site = h;
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->type, kHouseDiner1);
    EXPECT_EQ(site->state, 0);
    EXPECT_EQ(site->fence, kFenceSite);
    EXPECT_EQ(site->owner, c.team);
    EXPECT_EQ(TeamData[c.team].cash, cash[c.team] - c.cost);
    // The remaining teams are checked as well, so money that reached the wrong account would show.
    for (int32_t t = 0; t < kTeamRecords; ++t) {
      if (t == c.team) continue;
      EXPECT_EQ(TeamData[t].cash, cash[t] + (t == c.owner ? c.ownerGets : 0)) << "team " << t;
    }
    // The player sees text 293; a computer team's placing shows nothing.
    EXPECT_EQ(Statuses(), c.team == MyTeam ? std::vector<std::string>{Text(293)}
                                         : std::vector<std::string>{});
  }
}

TEST_F(HouseCommandsTest, PlaceHouseTestsThePlotFromCornerLessExtentAndRefusesBadWords) {
  // The plot words: 8, 9 the corner, 10, 11 the margins (0 here), 12, 13 the extent less one.
  struct Case {
    const char* name;
    std::vector<uint16_t> words;
    int32_t blockX = -1, blockY = -1;  // a tile made unbuildable
    int32_t builtX = -1, builtY = -1;  // a tile marked built on
    bool placed;
  };
  // A corner at (11, 10) with extents 3 and 3 covers x 8 to 11 and y 7 to 10. Tile (9, 8) is
  // therefore inside, (7, 8) one column outside, and (8, 7) the far corner. With the corner at x 2
  // the plot would reach x = -1, and x 24 is one past the last column.
  const Case cases[] = {
      {"free", Place(kTeamGreen, kHouseDiner1, 11, 10, 3, 3), -1, -1, -1, -1, true},
      {"blockedInsideTheExtent", Place(kTeamGreen, kHouseDiner1, 11, 10, 3, 3), 9, 8, -1, -1,
       false},
      {"blockedBeyondTheExtent", Place(kTeamGreen, kHouseDiner1, 11, 10, 3, 3), 7, 8, -1, -1,
       true},
      {"builtOnAtTheFarCorner", Place(kTeamGreen, kHouseDiner1, 11, 10, 3, 3), -1, -1, 8, 7,
       false},
      {"offTheMap", Place(kTeamGreen, kHouseDiner1, 2, 10, 3, 3), -1, -1, -1, -1, false},
      {"pastTheMapsEnd", Place(kTeamGreen, kHouseDiner1, 24, 10, 3, 3), -1, -1, -1, -1, false},
      {"noSuchType", Place(kTeamGreen, kHouseTypeCount, 11, 10), -1, -1, -1, -1, false},
      {"noSuchFacing", Place(kTeamGreen, kHouseDiner1, 11, 10, 2, 2, 4), -1, -1, -1, -1, false},
      {"noSuchTeam", Place(5, kHouseDiner1, 11, 10), -1, -1, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    HOUSES[kHouseDiner1].siteValue = 700;
    // Clearing the byte removes the buildable bit, while the next line adds the built-on bit and
    // leaves the rest. Each reason for refusal is thus tested apart from the other.
    if (c.blockX >= 0) MapFlags[c.blockY * MapWidth + c.blockX] = 0;
    if (c.builtX >= 0) MapFlags[c.builtY * MapWidth + c.builtX] |= 0x08;
    const int32_t houses = HouseCount();
    Execute(c.words);
    // A refused plot must leave both the house count and the cash alone. A placed one costs the
    // plain 700 because it stands on Green's own estate.
    EXPECT_EQ(HouseCount(), houses + (c.placed ? 1 : 0));
    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000 - (c.placed ? 700 : 0));
  }
}

// The cost is the missing strength divided by 10, plus 50 for each panel counted, plus 300 to
// clear an infestation. Strength 9000 costs 1000 / 10 = 100, while 9995 costs 5 / 10 = 0 and is
// still mended in full. Three panels at 9991 cost 0 + 150.
TEST_F(HouseCommandsTest, RepairFenceMendsStrengthAndWhatTheCountAsks) {
  struct Case {
    const char* name;
    uint16_t count;
    int32_t strength;      // of 10000
    int32_t flags;
    int32_t tenantType;
    int32_t typeFence;     // the type's own fence, below 0 none
    int32_t cost;
    int32_t fenceAfter;
    int32_t flagsAfter;
    int32_t tenantAfter;
  };
  constexpr int32_t kStressOff = kHouseAwaitingTenant, kRoaches = kHouseRoachesSeen,
                    kSeeping = kHouseSeeping, kFlooded = kHouseFlooded;
  // With a count of 0 the broken fence stays. Any other count here puts up the type's own fence,
  // or the site fence if the type has none. Clearing roaches empties the house and is charged
  // once: a house already empty pays nothing and keeps its flag. Seeping stops unless the house is
  // flooded, in which case both flags remain.
  const Case cases[] = {
      {"strengthTruncated", 0, 9995, 0, 3, kFenceBrick, 0, kFenceBroken, 0, 3},
      {"strengthOnly", 0, 9000, 0, 3, kFenceBrick, 100, kFenceBroken, 0, 3},
      {"panelsAndTheTypesFence", 3, 9991, 0, 3, kFenceBrick, 150, kFenceBrick, 0, 3},
      {"aTypeWithoutAFence", 1, 10000, 0, 3, -1, 50, kFenceSite, 0, 3},
      {"infested", 0, 10000, kStressOff | kRoaches, 3, kFenceBrick, 300, kFenceBroken, kStressOff,
       kTenantEmpty},
      {"alreadyEmpty", 0, 10000, kStressOff | kRoaches, kTenantEmpty, kFenceBrick, 0, kFenceBroken,
       kStressOff | kRoaches, kTenantEmpty},
      {"seepingStops", 0, 10000, kSeeping, 3, kFenceBrick, 0, kFenceBroken, 0, 3},
      {"floodedStays", 0, 10000, kSeeping | kFlooded, 3, kFenceBrick, 0, kFenceBroken,
       kSeeping | kFlooded, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    GameTime = 321;
    HOUSES[kHouseDiner1].defaultFence = c.typeFence;
    diner->fence = kFenceBroken;
    diner->strength = c.strength;
    // Damage still waiting to be applied has to go too, or the repaired house would lose strength
    // again.
    diner->pendingDamage = 77;
    diner->flags = c.flags;
    diner->tenantType = c.tenantType;
    diner->water = 5;
    diner->repairCount = 2;
    // This command carries its count before the house reference, so OnHouse, which puts the house
    // straight after the code, cannot build it.
    std::vector<uint16_t> words{558, c.count};
    for (uint16_t v : Ref(diner)) words.push_back(v);

    Execute(words);

    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000 - c.cost);
    EXPECT_EQ(diner->fence, c.fenceAfter);
    EXPECT_EQ(diner->strength, 10000);
    EXPECT_EQ(diner->pendingDamage, 0);
    EXPECT_EQ(diner->repairCount, 3);
    EXPECT_EQ(diner->lastWaterproof, 321);
    EXPECT_EQ(diner->flags, c.flagsAfter);
    EXPECT_EQ(diner->tenantType, c.tenantAfter);
    // The water drains just in the row where seeping stands alone; with the flood flag beside it
    // the level stays at 5.
    EXPECT_EQ(diner->water, c.flags == kSeeping ? 0 : 5);
    // Both rows with this flag restart the tenant's day, including the house that was already
    // empty and paid nothing.
    if (c.flags & kStressOff) {
      EXPECT_EQ(diner->tenantSince, 321);
    }
    EXPECT_EQ(Statuses(), std::vector<std::string>{Text(683)});
  }
}

// A rate of zero or less brings no money but does not stop the sale, so a seller is never charged.
// The fourth case sells a house that was taken over, which goes into a counter of its own.
TEST_F(HouseCommandsTest, SellHouseBringsItsPositiveRateAndAlwaysGivesItToTheCouncil) {
  struct Case {
    int32_t rate;
    int32_t flags2;
  };
  for (const Case& c : {Case{700, 0}, Case{0, 0}, Case{-5, 0}, Case{700, kHouseTakenOver}}) {
    SCOPED_TRACE(c.rate);
    Rebuild();
    GameTime = 90;
    diner->rent = c.rate;
    diner->flags2 = c.flags2;
    diner->flags |= kHouseResidential;
    // The rate is read before the sale, because selling moves the tenant out and changes the
    // owner, and the rate could differ afterwards.
    const int32_t rate = HouseRentRate(diner);
    recorder.calls.clear();

    Execute(OnHouse(580, diner));

    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000 + (rate > 0 ? rate : 0));
    EXPECT_EQ(diner->owner, kTeamCouncil);
    EXPECT_EQ(diner->saleDay, 90);
    // A sale raises one of the two counters and leaves the other at 0.
    EXPECT_EQ(TeamData[kTeamGreen].housesSold, c.flags2 ? 0 : 1);
    EXPECT_EQ(TeamData[kTeamGreen].flaggedHousesSold, c.flags2 ? 1 : 0);
    // The tenant moves out before the Council takes the house.
    EXPECT_EQ(diner->tenantType, kTenantEmpty);
  }
}

TEST_F(HouseCommandsTest, TenantsChildrenAndTheBribeShare) {
  Execute(OnHouse(630, diner, {kTenantLevel2A, 12, 34}));  // BuyTenant
  EXPECT_EQ(diner->tenantType, kTenantLevel2A);
  EXPECT_EQ(diner->forename, 12);
  EXPECT_EQ(diner->surname, 34);
  EXPECT_EQ(Shown().changed, std::vector<const HOUSE*>{diner});

  OPPN* child = AddPerson(kCharChild1, kTeamGreen, 10, 6);
  // The child is tied to the house first, since changing the kind must also send the child already
  // out back home.
  diner->childOppn.set(child);
  Execute(OnHouse(576, diner, {kCadetWorkers}));  // ChangeChildType
  EXPECT_EQ(diner->childKind, kCadetWorkers);
  EXPECT_EQ(child->subactionLoop, ListReturnHome);

  Execute(OnHouse(591, diner, {0x1234}));  // SetBribe keeps the low byte
  EXPECT_EQ(diner->rentShare, 0x34);
}

TEST_F(HouseCommandsTest, WakeTenantSendsALetHousesTenantIntoItsFrontGarden) {
  // A house that is not let has no tenant to wake, as the last part of the test shows.
  diner->flags |= kHouseLet;
  Execute(OnHouse(590, diner));
  OPPN* tenant = diner->tenantOppn.get();
  ASSERT_NE(tenant, nullptr);
  EXPECT_EQ(tenant->subactionLoop, ListGoAndWait);
  EXPECT_EQ(tenant->destSite.get(), diner);
  // Destinations count sixteen units to a tile, so the shift by 4 turns them into the tile
  // coordinates that PlotHolds takes.
  EXPECT_TRUE(PlotHolds(diner, tenant->DestnX >> 4, tenant->DestnY >> 4));
  EXPECT_EQ(Shown().woken, std::vector<OPPN*>{tenant});

  // Out already, or not let: nothing.
  Execute(OnHouse(590, diner));
  // The link is dropped along with the flag, so the next refusal rests on the house not being let
  // and not on a tenant being out already.
  diner->tenantOppn = {};
  diner->flags &= ~kHouseLet;
  Execute(OnHouse(590, diner));
  EXPECT_EQ(diner->tenantOppn.get(), nullptr);
  // Three commands made one person. The count stays at 1 although the house no longer points to
  // its tenant, because the person is still in the world.
  EXPECT_EQ(TeamData[kTeamGreen].charCount[kCharTenantM], 1);
}

TEST_F(HouseCommandsTest, UpgradeStartsTheWorksAndAsksForThePanel) {
  // One more than the team's cash is the smallest price that must be refused.
  HOUSES[kHouseDiner2].siteValue = TeamData[kTeamGreen].cash + 1;
  Execute(OnHouse(574, diner));
  EXPECT_EQ(diner->state, kHouseComplete);  // refused: the player sees why
  EXPECT_EQ(Shown().feedback, std::vector<int32_t>{294});
  HOUSES[kHouseDiner2].siteValue = 1000;
  Execute(OnHouse(574, diner));
  EXPECT_EQ(diner->state, 5);
  EXPECT_EQ(diner->fence, kFenceConstruct);
  // The panel is asked for after the refusal as well as after the start, hence the same house
  // twice. Shown adds to its record each time it empties the queue.
  EXPECT_EQ(Shown().upgraded, (std::vector<const HOUSE*>{diner, diner}));
}

// A team has one carrier at a time: the first payment creates it at the door, and later ones add
// to the sum it holds in taskcount. The limit is tested before the payment is added, so 19999
// still takes 5000 and ends at 24999, above twenty thousand.
TEST_F(HouseCommandsTest, PayBribeFillsOneCarrierAtTheHeadquartersDoorUpToTwentyThousand) {
  Execute({589, kTeamGreen});
  // A new person is linked straight behind the list's head, so the carrier is found there.
  OPPN* carrier = OppnList->nextchar.get();
  ASSERT_EQ(carrier->oppntype, kCharBribe);
  int32_t x = 0, y = 0;
  GetDoorPoint(greenHQ, &x, &y);
  EXPECT_EQ(carrier->xpos, x);
  EXPECT_EQ(carrier->ypos, y);
  EXPECT_EQ(carrier->subactionLoop, ListBribe);
  EXPECT_EQ(carrier->taskcount, 5000);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 95000);
  EXPECT_EQ(TeamData[kTeamGreen].spending[0][kSpendShares], 5000);
  EXPECT_EQ(Statuses().back(), Text(266));
  bool moneyFound = false;  // the money rises from the carrier
  // The money is an object of its own, recognised by its link to the carrier and its special
  // action, and it holds the amount just paid.
  for (const OPPN* o : MainList())
    if (o->targetOppn.get() == carrier && o->specialaction == 3) {
      moneyFound = true;
      EXPECT_EQ(o->taskcount, 5000);
      EXPECT_EQ(o->zadjust, carrier->zadjust - 32);
    }
  EXPECT_TRUE(moneyFound);

  carrier->taskcount = 19999;  // just under: still pays
  Execute({589, kTeamGreen});
  EXPECT_EQ(carrier->taskcount, 24999);
  // Adding to an existing carrier sets a different text from the one that announces a new carrier.
  EXPECT_EQ(Statuses().back(), Text(267));
  EXPECT_EQ(TeamData[kTeamGreen].cash, 90000);

  carrier->taskcount = 20000;  // full: nothing is paid, the status line goes blank
  Execute({589, kTeamGreen});
  EXPECT_EQ(carrier->taskcount, 20000);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 90000);
  EXPECT_EQ(Statuses().back(), " ");
  int32_t carriers = 0;
  // The walk stops at the list's tail, the entry with no successor, which is not a person.
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get())
    carriers += o->oppntype == kCharBribe;
  EXPECT_EQ(carriers, 1);
}

// The due day moves by whole steps until it is no longer before today, and a due day equal to
// today does not move. From -5000 on day 1000 it passes -3200, -1400 and 400 and stops at 2200.
// The debt is paid in every case, even when the due day is still ahead.
TEST_F(HouseCommandsTest, PayTaxPaysWhatIsOwedAndMovesTheDueDayInStepsOf1800) {
  struct Case {
    int32_t due, now, dueAfter;
  };
  for (const Case& c : {Case{100, 100, 100}, Case{100, 101, 1900}, Case{-5000, 1000, 2200},
                        Case{4000, 1000, 4000}}) {
    SCOPED_TRACE(c.now);
    Rebuild();
    GameTime = c.now;
    TeamData[kTeamGreen].taxDueDay = c.due;
    TeamData[kTeamGreen].taxOwed = 700;
    TeamData[kTeamGreen].taxInterest = 50;
    Execute({689, kTeamGreen});
    EXPECT_EQ(TeamData[kTeamGreen].taxDueDay, c.dueAfter);
    // Tax and interest are paid together: 700 + 50 = 750.
    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000 - 750);
    EXPECT_EQ(TeamData[kTeamGreen].taxOwed, 0);
    EXPECT_EQ(TeamData[kTeamGreen].taxInterest, 0);
    EXPECT_EQ(Shown().screenLeaves, 1);
  }
}

// Each command moves 5000 in both cash and loan, with no lower limit on either. Repaying with 1000
// in hand leaves cash at 1000 - 5000 = -4000 and the loan at -5000, and two borrowings then bring
// them to 6000 and 5000.
TEST_F(HouseCommandsTest, LoansMoveCashUncheckedAndOnlyThePlayersScreenRebuilds) {
  TeamData[kTeamGreen].cash = 1000;
  Execute({678, kTeamGreen});  // repaying more than the cash
  EXPECT_EQ(TeamData[kTeamGreen].cash, -4000);
  EXPECT_EQ(TeamData[kTeamGreen].loan, -5000);
  Execute({677, kTeamGreen});
  Execute({677, kTeamGreen});
  EXPECT_EQ(TeamData[kTeamGreen].cash, 6000);
  EXPECT_EQ(TeamData[kTeamGreen].loan, 5000);
  EXPECT_EQ(Shown().screenLeaves, 3);
  Execute({677, kTeamRed});
  EXPECT_EQ(TeamData[kTeamRed].loan, 5000);
  // Red's loan is booked in full, but the count stays at 3 because Red is not the player at this
  // machine.
  EXPECT_EQ(Shown().screenLeaves, 3);
  EXPECT_TRUE(Statuses().empty());
}

// The two units are taken one after the other, and the largest counter is looked for again each
// time. From 1, 3, 3, 0, 2 the first 3 becomes 2, then the other 3 does. A counter at zero or
// below is left alone, so fewer than two units may be taken, and the worker is made even then.
TEST_F(HouseCommandsTest, Tenant2WorkerTakesTwoUnitsFromTheLargestCountersAndMakesAWorker) {
  struct Case {
    std::array<int32_t, 5> before, after;
  };
  const Case cases[] = {
      {{0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}, {{2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {{1, 3, 3, 0, 2}, {1, 2, 2, 0, 2}},
      {{0, 0, 0, 0, 5}, {0, 0, 0, 0, 3}}, {{-4, 0, 0, 1, 0}, {-4, 0, 0, 0, 0}},
      {{1, 1, 1, 0, 0}, {0, 0, 1, 0, 0}},  // the first of equal counters goes first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    Rebuild();
    for (int32_t k = 0; k < 5; ++k) TeamData[kTeamGreen].cadets[k] = c.before[k];
    // The workers' own counter is the largest of all here and must still be passed over, since it
    // lies outside the five that are searched.
    TeamData[kTeamGreen].cadets[kCadetWorkers] = 9;
    Execute({702, kTeamGreen});
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(TeamData[kTeamGreen].cadets[k], c.after[k]) << k;
    EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetWorkers], 9);
    const OPPN* worker = OppnList->nextchar.get();
    ASSERT_EQ(worker->oppntype, kCharWorker);
    EXPECT_EQ(worker->currSite.get(), greenHQ);
    EXPECT_EQ(worker->sqf_inhouse, 1);
    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000);  // no cost
  }
}

// The number in the command is how many workers to use up at most. Asking for five with one
// present uses that one and still makes the gangster, and a tenant is gained even with no workers
// at all. Buying a worker uses up none and is the one case that costs cash.
TEST_F(HouseCommandsTest, StaffAreBoughtAndTrainedFromTheHeadquartersWorkers) {
  struct Case {
    const char* name;
    std::vector<uint16_t> words;
    int32_t workersBefore;
    int32_t workersUsed;
    int32_t madeType;  // -1 none
    int32_t cost;
    int32_t tenantCadets;
  };
  const Case cases[] = {
      {"buyWorker", {703, kTeamGreen}, 1, 0, kCharWorker, 1000, 0},
      {"fixerFromTwo", {699, kTeamGreen, kCharFixer, 2}, 3, 2, kCharFixer, 0, 0},
      {"gangsterFromTooFew", {699, kTeamGreen, kCharGangster, 5}, 1, 1, kCharGangster, 0, 0},
      {"tenantFromTwo", {701, kTeamGreen, 2}, 3, 2, -1, 0, 1},
      {"tenantFromNone", {701, kTeamGreen, 2}, 0, 0, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    std::vector<OPPN*> workers;
    for (int32_t i = 0; i < c.workersBefore; ++i) workers.push_back(WorkerInHQ(kTeamGreen));
    Execute(c.words);
    int32_t used = 0;
    // A person who has been used up leaves a record with id 0, so the pointers kept here can still
    // be read.
    for (OPPN* w : workers) used += w->id == 0;
    EXPECT_EQ(used, c.workersUsed);
    const OPPN* made = OppnList->nextchar.get();
    if (c.madeType >= 0) {
      ASSERT_EQ(made->oppntype, c.madeType);
      EXPECT_EQ(made->currSite.get(), greenHQ);
      EXPECT_EQ(made->sqf_inhouse, 1);
      EXPECT_EQ(made->teamno, kTeamGreen);
    } else {
      // With nobody made, the newest person is still the worker added last, so the two used up
      // were older ones.
      EXPECT_TRUE(workers.empty() || made == workers.back());
    }
    EXPECT_EQ(TeamData[kTeamGreen].cash, 100000 - c.cost);
    EXPECT_EQ(TeamData[kTeamGreen].cadets[0], c.tenantCadets);
    EXPECT_EQ(Shown().screenLeaves, 1);
  }
}

TEST_F(HouseCommandsTest, ToolsCadetsAndEstatesGoToTheirRoutines) {
  TOOLS[kToolDrill].price = 250;
  OPPN* worker = AddPerson(kCharWorker, kTeamGreen, 10, 6);
  // A person is named by slot and id, like a house, so a slot that has since been given to someone
  // else can be recognised.
  Execute({603, static_cast<uint16_t>(OppnSlot(worker)), static_cast<uint16_t>(worker->id),
           kToolDrill});
  EXPECT_EQ(worker->tool, kToolDrill);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 99750);
  EXPECT_EQ(TeamData[kTeamGreen].spending[0][kSpendTools], 250);

  const int32_t cadets = TeamData[kTeamGreen].cadets[kCadetGangsters];
  Execute({843, kTeamGreen, kCadetGangsters});
  EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetGangsters], cadets + CADETS[kCadetGangsters].step);
  // The estate needs to be without an owner for this purchase; BuildWorld had given it to Red.
  HBlkList[redBlock].owner = -1;
  HBlkList[redBlock].price = 500;
  Execute({705, kTeamGreen, static_cast<uint16_t>(redBlock)});
  EXPECT_EQ(HBlkList[redBlock].owner, kTeamGreen);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 99750 - 500);
  EXPECT_EQ(Shown().screenLeaves, 2);  // the tool and the cadets; the estate shows its own text
}

// The world is not rebuilt between cases. Each rejected command must leave it as it was, so the
// next case can start from the same state.
TEST_F(HouseCommandsTest, ABadReferenceOrRowDoesNothingAndTheNextCommandStillRuns) {
  OPPN* worker = AddPerson(kCharWorker, kTeamGreen, 10, 6);
  const auto workerSlot = static_cast<uint16_t>(OppnSlot(worker));
  const auto workerId = static_cast<uint16_t>(worker->id);
  HOUSE* dying = AddHouse(kTeamGreen, kHouseDiner1, 6, 6, 9, 9);
  dying->state = kHouseDying;
  std::vector<uint16_t> stale = Ref(diner);
  // The slot is still valid and in use but the id is one too high, as with a command sent for a
  // house that has since been replaced.
  ++stale[1];
  auto onStale = [&](uint16_t code, std::vector<uint16_t> rest) {
    std::vector<uint16_t> w{code, stale[0], stale[1]};
    w.insert(w.end(), rest.begin(), rest.end());
    return w;
  };
  struct Case {
    const char* name;
    std::vector<uint16_t> words;
  };
  // Each index is the first one past its table: the two estates are blocks 0 and 1, so block 2
  // does not exist. The dying house has a matching slot and id and is refused for its state alone.
  const Case cases[] = {
      {"repairAStaleHouse", {558, 2, stale[0], stale[1]}},
      {"sellADyingHouse", OnHouse(580, dying)},
      {"houseSlotBeyondThePool", {580, 320, 1}},
      {"upgradeAStaleHouse", onStale(574, {})},
      {"noSuchTenantType", OnHouse(630, diner, {kTenantTypeCount, 1, 1})},
      {"noSuchChildKind", OnHouse(576, diner, {kCadetTypeCount})},
      {"noSuchTeamForTax", {689, 5}},
      {"noSuchTeamForALoan", {677, 9}},
      {"noSuchCharacterType", {699, kTeamGreen, kCharTypeCount, 1}},
      {"noSuchCadetKind", {843, kTeamGreen, kCadetTypeCount}},
      {"noSuchBlock", {705, kTeamGreen, 2}},
      {"noSuchTool", {603, workerSlot, workerId, kToolTypeCount}},
      {"aStalePerson", {603, workerSlot, static_cast<uint16_t>(workerId + 1), kToolDrill}},
      {"noSuchProduct", OnHouse(846, diner, {kProductTypeCount})},
      {"noSuchObject", {663, kTeamGreen, kProductTypeCount, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    diner->rentShare = 0;
    // The records are copied as raw bytes, so a change to any field of any team is noticed without
    // naming it.
    const std::vector<uint8_t> teams(reinterpret_cast<const uint8_t*>(TeamData),
                                     reinterpret_cast<const uint8_t*>(TeamData + kTeamRecords));
    const HOUSE dinerBefore = *diner, dyingBefore = *dying;
    const OPPN workerBefore = *worker;
    recorder.calls.clear();
    std::vector<uint16_t> words = c.words;
    // A rejected command must still consume exactly its own words. If it took too many or too few,
    // the SetBribe behind it would be misread and the share would not become 40.
    for (uint16_t v : OnHouse(591, diner, {40})) words.push_back(v);  // SetBribe behind it

    Execute(words);

    EXPECT_EQ(diner->rentShare, 40) << "the next command was read where it starts";
    // The share goes back to the value it had when the copy was taken, or the comparison would
    // report the change SetBribe made.
    diner->rentShare = 0;
    EXPECT_EQ(std::memcmp(diner, &dinerBefore, sizeof(HOUSE)), 0);
    EXPECT_EQ(std::memcmp(dying, &dyingBefore, sizeof(HOUSE)), 0);
    EXPECT_EQ(std::memcmp(worker, &workerBefore, sizeof(OPPN)), 0);
    EXPECT_EQ(std::memcmp(TeamData, teams.data(), teams.size()), 0);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Shown().screenLeaves, 0);
  }
}

// Two runs from a rebuilt world must end in the same hash, so nothing the first run leaves behind
// may influence the second. That matters wherever machines each carry out the same commands.
TEST_F(HouseCommandsTest, TheSameCommandsGiveTheSameWorld) {
  auto run = [&] {
    Rebuild();
    // An odd price brings the doubling and halving for another player's estate into the hashed
    // result.
    HOUSES[kHouseDiner1].siteValue = 901;
    // Without this flag the WakeTenant command in the list would do nothing.
    diner->flags |= kHouseLet;
    // The references are taken inside the run because Rebuild makes the houses anew. The diner is
    // sold last, since the commands before it need it in Green's hands.
    for (const std::vector<uint16_t>& words :
         {Place(kTeamGreen, kHouseDiner1, 22, 10), Place(kTeamRed, kHouseDiner1, 11, 10),
          std::vector<uint16_t>{589, kTeamGreen}, std::vector<uint16_t>{589, kTeamRed},
          OnHouse(590, diner), std::vector<uint16_t>{558, 2, Ref(diner)[0], Ref(diner)[1]},
          std::vector<uint16_t>{703, kTeamRed}, std::vector<uint16_t>{663, kTeamGreen, 1, 10, 9},
          OnHouse(580, diner)})
      Execute(words);
    // Removing a whole team at the end puts the clearing up of its houses and people under the
    // same comparison.
    EliminateTeam(kTeamRed);
    return WorldHash();
  };
  const uint64_t first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace citytest
