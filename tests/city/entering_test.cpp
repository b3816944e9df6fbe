// Characters arriving at houses, held characters, gadgets, upgrade needs and protected houses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "behaviour/action_lists.h"
#include "behaviour/fighting.h"
#include "city/entering.h"
#include "city/house_economy.h"
#include "city/people.h"
#include "city/tenants.h"
#include "tests/city/tenants_fixture.h"
#include "tests/support/game_folder.h"
#include "world/characters.h"
#include "world/held.h"
#include "world/house_blocks.h"

namespace citytest {
namespace {

using testsupport::ExpectFatal;

// Puts a character at a house's site, calls EnterHouse, and checks what the arrival changed in the
// character, the house, its block and the teams' accounts. `At` prepares the arrival; tests with a
// carried character first join the two with PickUpCharacter, since EnterHouse acts on the holder.
// The later tests call the gadget, upgrade and protection functions directly. TeamData, HBlkList
// and the balance tables are shared globals, so each test sets the figures it depends on, and
// several loops end with FreshTown to start the next case in a new town.
class EnteringTest : public TenantsTest {
 protected:
  // A person of the type and team made as the game makes one, at the house.
  OPPN* At(HOUSE* h, int32_t type, int32_t team) {
    OPPN* p = CreatePerson(type, team, h->plotX - 1, h->plotY - 1);
    // EnterHouse takes its house from `currSite`, not from an argument, so the site is set by hand
    // here. `sqf_inhouse` starts at 0 so that a later 1 proves the arrival took place.
    p->currSite.set(h);
    p->sqf_inhouse = 0;
    return p;
  }
};

TEST_F(EnteringTest, BadInputIsFatalWithItsText) {
  // Made with CreatePerson instead of `At`, so the test gives it no site and EnterHouse has no
  // house to work on.
  OPPN* p = CreatePerson(kCharWorker, kTeamGreen, 3, 3);
  EXPECT_NE(ExpectFatal([&] { EnterHouse(p, 0); }).find("Worker attempted to enter house off-site"),
            std::string::npos);
  EXPECT_NE(ExpectFatal([] { AddTenant(nullptr, 0, 0); }).find("AddTenant to NULL hptr"), std::string::npos);
  EXPECT_NE(ExpectFatal([] { ProtectAdd(nullptr); }).find("NULL hptr in ProtectAdd()"), std::string::npos);
}

// Deliveries fill the stock up to twice the capacity, 120 here. 100 + 10 gives 110; 115 + 10 would
// be 125 and is cut to 120; a stock already at 130 is neither raised nor lowered to the limit. The
// worker's load is gone in every case, even when none of it fitted.
TEST_F(EnteringTest, MaterialsAreStockedUpToTwiceTheCapacity) {
  struct Case {
    int32_t stock, capacity, carried, want;
  };
  const Case cases[] = {{100, 60, 10, 110}, {115, 60, 10, 120}, {120, 60, 10, 120}, {130, 60, 10, 130}};
  HOUSE* yard = Let(kTeamGreen, kTenantLevel1A);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    TeamData[kTeamGreen].stock[kResourceBrick] = c.stock;
    TeamData[kTeamGreen].capacity[kResourceBrick] = c.capacity;
    OPPN* w = At(yard, kCharWorker, kTeamGreen);
    w->objcarried = 28;
    w->numcarried = c.carried;
    EXPECT_EQ(EnterHouse(w, 0), 1);
    EXPECT_EQ(TeamData[kTeamGreen].stock[kResourceBrick], c.want);
    EXPECT_EQ(w->numcarried, 0);
    EXPECT_EQ(w->sqf_inhouse, 1);
  }
}

TEST_F(EnteringTest, ABribeAtTheTownHallPaysAndBringsABeaconWhileUnderEight) {
  UsePoliceList();
  HOUSE* hall = HQ(kTeamCouncil, kHouseTownHall, 20, 2);
  HQ(kTeamGreen, kHouseHomebase1, 2, 20);
  // Seven beacons leave room for one more, so the count becomes 8; at eight the bribe is still
  // paid but no beacon is added. The town is not rebuilt between the two rounds.
  for (int32_t beacons : {7, 8}) {
    SCOPED_TRACE(beacons);
    TeamData[kTeamGreen].charCount[CountedType(kCharBeacon)] = static_cast<int8_t>(beacons);
    // Read afresh in each round because the Council keeps the first 500. `moneyFromRivals` is
    // checked as a running total instead: 500, then 1000.
    const int32_t cash = TeamData[kTeamCouncil].cash;
    OPPN* holder = At(hall, kCharGangster, kTeamGreen);
    OPPN* bribe = At(hall, kCharBribe, kTeamGreen);
    bribe->taskcount = 500;
    PickUpCharacter(holder, bribe);
    // Without this check the later tests for cleared hold flags would also pass if the pick-up had
    // never happened.
    ASSERT_NE(holder->flags2 & kHoldsFlag2, 0u);
    EXPECT_EQ(EnterHouse(holder, 0), 1);
    EXPECT_EQ(holder->flags2 & kHoldsFlag2, 0u);
    EXPECT_EQ(bribe->flags2 & kHeldFlags2, 0u);
    EXPECT_EQ(bribe->htk, 0) << "the bribe is spent";
    EXPECT_EQ(TeamData[kTeamCouncil].cash, cash + 500);
    EXPECT_EQ(TeamData[kTeamCouncil].moneyFromRivals, 500 * (beacons == 7 ? 1 : 2));
    EXPECT_EQ(TeamData[kTeamGreen].charCount[CountedType(kCharBeacon)], 8);
  }
}

// In either building the block loses its beacon and the police record is orphaned. Only the town
// hall changes the beacon's team and moves the count from Green to the Council; in an ordinary
// house it stays Green's and the record keeps its team but loses its block.
TEST_F(EnteringTest, ABeaconPutDownInTheTownHallIsHandedIn) {
  PoliceRecord* police = UsePoliceList();
  HOUSE* hall = HQ(kTeamCouncil, kHouseTownHall, 20, 2);
  HOUSE* home = Let(kTeamGreen, kTenantLevel1A);
  for (HOUSE* at : {hall, home}) {
    SCOPED_TRACE(at == hall ? "the town hall" : "a house");
    OPPN* holder = At(at, kCharGangster, kTeamGreen);
    OPPN* beacon = At(at, kCharBeacon, kTeamGreen);
    // Set after the beacon is created, so the counts start at exactly 1 and 0 whatever creation
    // did to them.
    TeamData[kTeamGreen].charCount[CountedType(kCharBeacon)] = 1;
    TeamData[kTeamCouncil].charCount[CountedType(kCharBeacon)] = 0;
    // Beacon and record must point at each other: `policeindex` leads to record 0 and the record
    // refers back to the beacon. The block's total and its per-team count are set to match, so
    // that taking one beacon away leaves 0.
    beacon->policeindex = 0;
    police[0] = {};
    police[0].beacon.set(beacon);
    police[0].hblk = block_;
    police[0].team = kTeamGreen;
    HBlkList[block_].policeCount = 1;
    HBlkList[block_].policePerTeam[kTeamGreen] = 1;
    PickUpCharacter(holder, beacon);
    EnterHouse(holder, 0);
    EXPECT_EQ(HBlkList[block_].policeCount, 0);
    EXPECT_EQ(police[0].orphaned, 1);
    if (at == hall) {
      EXPECT_EQ(police[0].team, -1);
      EXPECT_EQ(beacon->teamno, kTeamCouncil);
      EXPECT_EQ(beacon->taskcount, 0);
      EXPECT_EQ(TeamData[kTeamCouncil].charCount[CountedType(kCharBeacon)], 1);
      EXPECT_EQ(TeamData[kTeamGreen].charCount[CountedType(kCharBeacon)], 0);
    } else {
      EXPECT_EQ(police[0].team, kTeamGreen);
      EXPECT_EQ(beacon->taskcount, 1) << "held indoors";
      EXPECT_EQ(police[0].hblk, -1);
    }
  }
}

TEST_F(EnteringTest, AHolderThatDiesLetsGo) {
  HOUSE* home = Let(kTeamGreen, kTenantLevel1A);
  OPPN* holder = At(home, kCharGangster, kTeamGreen);
  OPPN* bomb = At(home, kCharBomb, kTeamGreen);
  PickUpCharacter(holder, bomb);
  // While held, a character uses `targetOppn` to refer to its holder, so the link must be cleared
  // when the holder dies or it would point at a dead person.
  EXPECT_EQ(bomb->targetOppn.get(), holder);
  // The height offset is negative and depends on the holder's type: a carry height of 20 would
  // give -24.
  EXPECT_EQ(bomb->zadjust, -CHARACTERS[kCharGangster].carryHeight - 4);
  KillOppn(holder);
  EXPECT_EQ(bomb->flags2 & kHeldFlags2, 0u);
  EXPECT_EQ(bomb->targetOppn.get(), nullptr);
  EXPECT_NE(bomb->flags2 & kPutDownFlag2, 0u);
}

TEST_F(EnteringTest, AHeldPersonFollowsItsHolderUntilTheHolderRecoils) {
  HOUSE* home = Let(kTeamGreen, kTenantLevel1A);
  OPPN* holder = At(home, kCharGangster, kTeamGreen);
  OPPN* waster = At(home, kCharWaster, kTeamGreen);
  PickUpCharacter(holder, waster);
  holder->xpos = 123;
  holder->ypos = 45;
  // The position is copied only when FollowHolder is called for the held person; moving the holder
  // does not move both.
  FollowHolder(waster);
  EXPECT_EQ(waster->xpos, 123);
  EXPECT_EQ(waster->ypos, 45);
  EXPECT_EQ(waster->currSite.get(), home);
  // A recoiling holder loses its grip at the next FollowHolder call. Both sides must be released
  // together: the held flags and `targetOppn` on one, the holding flag on the other.
  holder->sqf_recoil = 1;
  FollowHolder(waster);
  EXPECT_EQ(waster->flags2 & kHeldFlags2, 0u);
  EXPECT_EQ(holder->flags2 & kHoldsFlag2, 0u);
  EXPECT_EQ(waster->targetOppn.get(), nullptr);
}

// Gangsters inside and a charged alarm are two separate defences, and each lets one type through:
// the priest passes the gangsters and the saboteur passes the alarm. EnterHouse returns 1 whether
// or not the visitor is turned away, so the outcome is read from its action list and
// `sqf_inhouse`.
TEST_F(EnteringTest, UndesirablesAreThrownOutByGangstersOrTurnedAwayByAnAlarm) {
  PRODUCTS[kProductBurglarAlarm].chargesPerUse = 10;
  HOUSE* abode = Let(kTeamRed, kTenantLevel1A, 20, 20);
  struct Case {
    const char* name;
    int32_t type;
    bool gangsters, alarm;
    int32_t charges;  // left on the alarm
    bool turned;
  };
  const Case cases[] = {
      {"a hooker among gangsters", kCharHooker, true, false, 0, true},
      {"a priest is not thrown out", kCharPriest, true, false, 0, false},
      {"a hooker and the alarm", kCharHooker, false, true, 90, true},
      {"a saboteur and the alarm", kCharSabot, false, true, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    h->facing = 1;
    if (c.gangsters) h->insideByType[kCharGangster] = 1;
    if (c.alarm) {
      // The high four bits count installed items and the low four those on their way, so 0x10 is
      // one working alarm. One use costs 10 charges: the hooker leaves 90, while the saboteur does
      // not set it off and leaves 100.
      h->products[kProductBurglarAlarm] = 0x10;
      h->productCharges[kProductBurglarAlarm] = 100;
    }
    OPPN* u = At(h, c.type, kTeamRed);
    u->owner.set(abode);
    u->htk = 20;
    EXPECT_EQ(EnterHouse(u, 0), 1);
    EXPECT_EQ(u->subactionLoop == ListReturnHome, c.turned);
    EXPECT_EQ(u->sqf_inhouse, c.turned ? 0 : 1);
    // Being thrown out by gangsters also hurts: `htk` drops from 20 to 1, and a house facing 1
    // sends the visitor off in direction 3.
    if (c.gangsters && c.turned) {
      EXPECT_EQ(u->htk, 1);
      EXPECT_EQ(u->direction, 3);
    }
    if (c.alarm) {
      EXPECT_EQ(h->productCharges[kProductBurglarAlarm], c.charges);
    }
    FreshTown();
    // The abode belongs to the town just replaced, so it is let again before the next case uses it
    // as an owner.
    abode = Let(kTeamRed, kTenantLevel1A, 20, 20);
  }
}

// The child is used up on arrival: its id becomes 0 and EnterHouse returns 0. The cadet count is
// set from the number of workers plus one, and a worker is added only below the team limit of 2.
// One worker gives 2 cadets and 2 workers; two workers give 3 cadets and still 2 workers.
TEST_F(EnteringTest, ANewbornBecomesACadetAndAWorkerOnlyUnderTheLimit) {
  CADETS[kCadetWorkers].step = 1;
  CADETS[kCadetWorkers].limit = 0;
  CHARACTERS[kCharWorker].teamLimit = 2;
  HOUSE* hq = HQ(kTeamGreen, kHouseHomebase1, 20, 20);
  for (int32_t workers : {1, 2}) {
    SCOPED_TRACE(workers);
    TeamData[kTeamGreen].charCount[kCharWorker] = static_cast<int8_t>(workers);
    OPPN* child = At(hq, kCharChild3, kTeamGreen);
    child->owner = HouseRef{0};
    child->cadettype = kCadetWorkers;
    // Read after the child exists, so that creating it cannot distort the comparison.
    const int32_t before = TeamData[kTeamGreen].charCount[kCharWorker];
    EXPECT_EQ(EnterHouse(child, 0), 0);
    EXPECT_EQ(child->id, 0);
    EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetWorkers], before + 1) << "the count of workers, and one";
    EXPECT_EQ(TeamData[kTeamGreen].charCount[kCharWorker], workers < 2 ? before + 1 : before);
  }
}

// Without a safe 300 leaves the cash, 1000 to 700, and the priest carries it marked with the
// victim's team, 31 plus the team number. A safe keeps the cash whole at the cost of 25 of its 100
// charges, and the priest gets neither load nor message.
TEST_F(EnteringTest, APriestTakesMoneyUnbookedUnlessASafeStopsHim) {
  TheftAmount = 300;
  PRODUCTS[kProductSafe].chargesPerUse = 25;
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    if (safe) {
      h->products[kProductSafe] = 0x10;
      h->productCharges[kProductSafe] = 100;
    }
    TeamData[kTeamGreen].cash = 1000;
    const TeamRecord before = TeamData[kTeamGreen];
    OPPN* priest = At(h, kCharPriest, kTeamRed);
    priest->owner.set(Let(kTeamRed, kTenantLevel1A, 20, 20));
    priest->actioncode = kActPriest3Money;
    EXPECT_EQ(EnterHouse(priest, 0), 1);
    EXPECT_EQ(TeamData[kTeamGreen].cash, safe ? 1000 : 700);
    // Only the spending table is compared, since the cash is meant to change: the theft must not
    // show up as an expense.
    EXPECT_EQ(std::memcmp(before.spending, TeamData[kTeamGreen].spending, sizeof before.spending), 0);
    EXPECT_EQ(priest->numcarried, safe ? 0 : 300);
    if (!safe) {
      EXPECT_EQ(priest->objcarried, 31 + kTeamGreen);
    }
    if (safe) {
      EXPECT_EQ(h->productCharges[kProductSafe], 75);
    }
    EXPECT_EQ(priest->oppnmesstoken, safe ? 0 : 372);
    FreshTown();
  }
}

// Every case gets the undesirable inside and stamps the block's `troubleDay`, even when the action
// achieves nothing; only a success is announced. For the priest, 372 means something was taken,
// 373 that the stock was empty and 374 that the yard was never built, which leaves its stock of
// 100 alone.
TEST_F(EnteringTest, UndesirablesDoTheirHarmAndSuccessIsAnnounced) {
  RESOURCES[kResourceCement].takeAmount = 50;
  GameTime = 77;
  struct Case {
    const char* name;
    int32_t type, action;
    bool yardBuilt;
    int32_t stock;
    int32_t token;  // oppnmesstoken afterwards
    bool announced;
  };
  const Case cases[] = {
      {"extortion", kCharHoods, kActHood1Extort, false, 0, 0, true},
      {"a haunting", kCharGhost, kActGhost1Haunt, false, 0, 0, true},
      {"a party", kCharHooker, kActHooker6Party, false, 0, 0, true},
      {"a yard never built", kCharPriest, kActPriest1Resource, false, 100, 374, false},
      {"cement taken", kCharPriest, kActPriest1Resource, true, 30, 372, true},
      {"nothing to take", kCharPriest, kActPriest1Resource, true, 0, 373, false},
      {"an action without effect here", kCharBruto, kActBruto3Fence, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    // The house type is changed to cement so that the resource theft draws on the cement stock set
    // below.
    h->type = kHouseCement;
    TeamData[kTeamGreen].yardBuilt[kResourceCement] = c.yardBuilt;
    TeamData[kTeamGreen].stock[kResourceCement] = c.stock;
    OPPN* u = At(h, c.type, kTeamRed);
    u->owner.set(Let(kTeamRed, kTenantLevel1A, 20, 20));
    u->actioncode = c.action;
    // Counted before and after, because only the announcement made by this arrival matters.
    const int before = recorder.Count("AnnounceUndesirable", u);
    EXPECT_EQ(EnterHouse(u, 0), 1);
    EXPECT_EQ(u->sqf_inhouse, 1);
    EXPECT_EQ(u->oppnmesstoken, c.token);
    EXPECT_EQ(recorder.Count("AnnounceUndesirable", u) - before, c.announced ? 1 : 0);
    EXPECT_EQ(HBlkList[block_].troubleDay, GameTime);
    switch (c.action) {
      case kActHood1Extort:
        EXPECT_NE(h->flags & 0x08000000, 0) << "no rent this month";
        EXPECT_EQ(Playing(SE_seqExtortion), 1);
        break;
      case kActGhost1Haunt:
        EXPECT_NE(h->flags & 0x400000, 0);
        EXPECT_EQ(h->tilesLaid, 0);
        break;
      case kActHooker6Party:
        EXPECT_EQ(h->partyTime, GameTime);
        break;
      case kActPriest1Resource:
        // The theft asks for 50 but the owner has 30, so 30 are carried off and the stock ends at
        // 0, not below.
        EXPECT_EQ(u->numcarried, c.token == 372 ? 30 : 0) << "no more than the owner holds";
        EXPECT_EQ(TeamData[kTeamGreen].stock[kResourceCement], c.token == 372 ? 0 : c.stock);
        break;
      default:
        break;
    }
    FreshTown();
  }
}

// Halving is in whole numbers: 99 pays 49 and a rent of 1 pays 0. A visit is possible only with
// 0x400 set and 0x200 clear in `flags2`. A visit that pays nothing leaves the crime level at 0,
// and the visitor takes on the owner's team colours in every case.
TEST_F(EnteringTest, AVisitorPaysHalfTheRentOrALittleWhileAChildIsComing) {
  struct Case {
    const char* name;
    int32_t flags, flags2, rent;
    int32_t paid;
  };
  const Case cases[] = {
      {"half the rent", 0, 0x400, 99, 49},
      {"a child on its way", 0x400, 0x400, 99, 25},
      {"a rent of 1 pays nothing", 0, 0x400, 1, 0},
      {"not open to visitors", 0, 0, 99, 0},
      {"on hold", 0, 0x400 | 0x200, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    // Added to the flags so that those from letting the house stay, while `flags2` is replaced to
    // hold nothing but the case's own bits.
    h->flags |= c.flags;
    h->flags2 = c.flags2;
    h->rent = c.rent;
    h->rentShare = 10;
    TeamData[kTeamGreen].cash = 1000;
    OPPN* visitor = At(h, kCharWaster, kTeamCouncil);
    EXPECT_EQ(EnterHouse(visitor, 0), 1);
    EXPECT_EQ(TeamData[kTeamGreen].visitRent, c.paid);
    // The rent share is a percentage rounded down and taken from the cash only: of 49, 4 go and
    // the cash reaches 1045, while `visitRent` still books the full 49.
    EXPECT_EQ(TeamData[kTeamGreen].cash, 1000 + c.paid - c.paid * 10 / 100);
    EXPECT_EQ(h->crimeLevel, c.paid ? 40 * 40 + 2000 : 0);
    EXPECT_EQ(visitor->teamremap, kTeamGreen);
    const bool open = (c.flags2 & 0x600) == 0x400;
    // Task 13 is required only where visitors are not admitted; for an open house the task is
    // compared with itself, so any value will do.
    EXPECT_EQ(visitor->task, open ? visitor->task : 13);
    FreshTown();
  }
}

// Installed and expected items share one byte, four bits each, so a change to one count must not
// spill into the other. When the charges run out one installed item goes, and a remaining one
// starts with 100. A use of 10 with 5 charges left ends at 0 instead of wrapping round in the
// unsigned byte.
TEST_F(EnteringTest, GadgetsUseTheirChargesAndInstallWithoutCarryingAcrossNibbles) {
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  struct Use {
    uint8_t product, charges;
    int32_t use;
    uint8_t productAfter, chargesAfter;
  };
  const Use uses[] = {
      {0x20, 30, 10, 0x20, 20},  // charges left
      {0x20, 10, 10, 0x10, 100}, // the last charge, a second item: fresh charges
      {0x10, 10, 10, 0x00, 0},   // the last item
      {0x13, 5, 10, 0x03, 0},    // items on their way stay on their way
  };
  for (const Use& u : uses) {
    h->products[kProductOven] = u.product;
    h->productCharges[kProductOven] = u.charges;
    UseHouseGadget(h, kProductOven, u.use);
    EXPECT_EQ(h->products[kProductOven], u.productAfter) << int(u.product) << " " << int(u.charges);
    EXPECT_EQ(h->productCharges[kProductOven], u.chargesAfter) << int(u.product) << " " << int(u.charges);
  }
  struct Install {
    uint8_t before, after;
  };
  // An arrival moves one item from the low half to the high half: 0x2F becomes 0x3E. With none
  // expected the low half stays 0, and with fifteen installed the high half stays at F, so 0xF3
  // becomes 0xF2.
  for (const Install& i : {Install{0x01, 0x10}, Install{0x00, 0x10}, Install{0xF0, 0xF0}, Install{0xF3, 0xF2},
                           Install{0x2F, 0x3E}}) {
    h->products[kProductOven] = i.before;
    h->productCharges[kProductOven] = 0;
    // The house is found from the map position, the same corner offset that `At` uses, not from a
    // pointer.
    InstallDeliveredProduct(kProductOven, h->plotX - 1, h->plotY - 1);
    EXPECT_EQ(h->products[kProductOven], i.after) << int(i.before);
    EXPECT_EQ(h->productCharges[kProductOven], 100);
  }
  UseHouseGadget(h, 99, 1);  // a damaged product row does nothing
}

// The answer has three values: 1 when the needs are met, -1 when something is missing, and 0 when
// the type needs nothing or the house is not complete. The cheat bit turns the diner's missing
// oven from -1 into 1.
TEST_F(EnteringTest, UpgradeNeedsByTypeAndTheCheat) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t oven, bed, curtain;  // charges; beds installed
    bool death;
    uint32_t cheats;
    int32_t want;
  };
  const Case cases[] = {
      {"a diner with an oven", kHouseDiner1, 100, 0, 0, false, 0, 1},
      {"a diner without", kHouseDiner1, 0, 0, 0, false, 0, -1},
      {"the cheat", kHouseDiner1, 0, 0, 0, false, 0x1000, 1},
      {"one bed is not enough", kHouseKnock1, 0, 1, 0, false, 0, -1},
      {"two beds", kHouseKnock1, 0, 2, 0, false, 0, 1},
      {"an undertaker without a death", kHouseUnder1, 100, 0, 100, false, 0, -1},
      {"an undertaker with one", kHouseUnder1, 100, 0, 100, true, 0, 1},
      {"a type that needs nothing", kHouseDiner3, 0, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE h{};
    h.state = kHouseComplete;
    h.type = c.type;
    h.owner = kTeamGreen;
    h.productCharges[kProductOven] = static_cast<uint8_t>(c.oven);
    h.productCharges[kProductCurtain] = static_cast<uint8_t>(c.curtain);
    // Beds are judged by the number installed, hence the shift into the high four bits; the oven
    // and the curtain are judged by their charges.
    h.products[kProductBed] = static_cast<uint8_t>(c.bed << 4);
    h.deathCounts[3] = c.death ? 1 : 0;
    CheatFlags = c.cheats;
    EXPECT_EQ(UpgradeRequirementsMet(&h), c.want);
    h.state = 2;
    EXPECT_EQ(UpgradeRequirementsMet(&h), 0) << "only a complete house";
  }
}

TEST_F(EnteringTest, AProtectedHouseIsListedOnce) {
  HOUSE* a = Let(kTeamGreen, kTenantLevel1A, 2, 2);
  HOUSE* b = Let(kTeamGreen, kTenantLevel1A, 8, 2);
  HOUSE* c = Let(kTeamGreen, kTenantLevel1A, 14, 2);
  // Each new house goes to the front, so the list reads c, b, a. The second b is ignored because
  // its mark is already set; linking it twice would corrupt the chain.
  for (HOUSE* h : {a, b, b, c}) ProtectAdd(h);
  auto list = [] {
    std::vector<HOUSE*> l;
    // Capped at ten entries so that a ring in the list fails the test instead of hanging it.
    for (HOUSE* h = TeamData[kTeamGreen].firstProtected.get(); h && l.size() < 10; h = h->nextProtected.get())
      l.push_back(h);
    return l;
  };
  EXPECT_EQ(list(), (std::vector<HOUSE*>{c, b, a}));
  EXPECT_EQ(ProtectRemove(b), 1);
  EXPECT_EQ(list(), (std::vector<HOUSE*>{c, a}));
  EXPECT_EQ(ProtectRemove(b), 0) << "no longer marked";
  EXPECT_EQ(ProtectRemove(c), 1);
  EXPECT_EQ(list(), std::vector<HOUSE*>{a});
  // A list damaged into a ring ends the walk and still clears the mark.
  ProtectAdd(b);
  // The list is now b, a and back to b, with no end. c is marked by hand although it is not on the
  // list, so a search for it can neither find it nor reach a null link.
  a->nextProtected.set(b);
  b->flags2 &= ~0x800000;
  c->flags2 |= 0x800000;
  EXPECT_EQ(ProtectRemove(c), 1);
  EXPECT_EQ(c->flags2 & 0x800000, 0);
}

}  // namespace
}  // namespace citytest
