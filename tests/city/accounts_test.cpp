// Money movement, the wealth scale and the daily account and material checks.
#include <gtest/gtest.h>

#include <string>

#include "behaviour/action_lists.h"
#include "city/people.h"
#include "tests/city/accounts_fixture.h"
#include "tests/support/game_folder.h"
#include "world/messages.h"
#include "world/step_counters.h"

namespace citytest {
namespace {

using testsupport::ExpectFatal;

// Spend refuses what the cash cannot cover: it returns 0 and leaves cash, books and panel alone.
// Under the free-spending cheat the same 1001 goes through, but the result is the cheat bit itself
// and nothing is deducted or booked, so a caller has to test for non-zero rather than for 1. A
// negative amount is income: -250 lifts 1000 to 1250 and is booked with its sign.
TEST_F(AccountsTest, SpendPaysUpToTheCashAndBooksTheCategory) {
  struct Case {
    const char* name;
    int32_t amount;
    int32_t category;
    uint32_t cheats;
    int32_t result, cash, booked;
  };
  const Case cases[] = {
      {"exactly the cash", 1000, kSpendBuilding, 0, 1, 0, 1000},
      {"one more", 1001, kSpendBuilding, 0, 0, 1000, 0},
      {"one more, free spending", 1001, kSpendBuilding, kCheatFreeSpending,
       static_cast<int32_t>(kCheatFreeSpending), 1000, 0},
      {"income", -250, kSpendBuilding, 0, 1, 1250, -250},
      {"no category", 400, kNoCategory, 0, 1, 600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TeamData[kTeamGreen] = {};
    TeamData[kTeamGreen].cash = 1000;
    CheatFlags = c.cheats;
    RedrawPanelFigures = 0;
    EXPECT_EQ(Spend(c.amount, kTeamGreen, c.category), c.result);
    EXPECT_EQ(TeamData[kTeamGreen].cash, c.cash);
    EXPECT_EQ(TeamData[kTeamGreen].spending[0][kSpendBuilding], c.booked);
    // The panel is marked for redraw exactly when the cash moved; the refused and the free
    // purchase leave the mark at 0.
    EXPECT_EQ(RedrawPanelFigures, c.cash != 1000 ? 1 : 0);
  }
}

// Unlike Spend, SpendAnyway does not stop at the cash: 300 out of 100 leaves -200, and the whole
// 300 is booked. The fixture makes green MyTeam, so red's payment marks no redraw while green's 5
// does, even without a category.
TEST_F(AccountsTest, SpendAnywayGoesBelowZeroAndOnlyMyTeamRedrawsThePanel) {
  TeamData[kTeamRed].cash = 100;
  SpendAnyway(300, kTeamRed, kSpendPolice);
  EXPECT_EQ(TeamData[kTeamRed].cash, -200);
  EXPECT_EQ(TeamData[kTeamRed].spending[0][kSpendPolice], 300);
  EXPECT_EQ(RedrawPanelFigures, 0);
  EXPECT_EQ(GetCash(kTeamRed), -200);
  SpendAnyway(5, kTeamGreen, kNoCategory);
  EXPECT_EQ(RedrawPanelFigures, 1);
}

// ExpectFatal hands back the text of the fatal error, and the offending number must appear in it.
// Teams are tried past both ends of their range, categories past the upper end.
TEST_F(AccountsTest, BadTeamsAndCategoriesAreFatal) {
  EXPECT_NE(ExpectFatal([] { Spend(1, 6, 0); }).find("Spend of team 6"), std::string::npos);
  EXPECT_NE(ExpectFatal([] { SpendAnyway(1, -1, 0); }).find("team -1"), std::string::npos);
  EXPECT_NE(ExpectFatal([] { Spend(1, 1, 16); }).find("category in Spend: 16"), std::string::npos);
  EXPECT_NE(ExpectFatal([] { ScaleByWealth(1, 9); }).find("team 9"), std::string::npos);
}

// Scaling starts at 200000 and gains a round with every further 100000: 1700000 gives 17 - 1 = 16
// rounds, the last. Neighbouring amounts such as 299999 and 300000 pin each step to the exact
// unit, and 2000000000, close to the int32_t maximum, must still give the capped 3894.
TEST_F(AccountsTest, ScaleByWealthRisesPerHundredThousandUpToItsCap) {
  const std::pair<int32_t, int32_t> cases[] = {
      {199999, 100}, {200000, 150}, {299999, 150}, {300000, 220},
      {1699999, 3776}, {1700000, 3894}, {2000000000, 3894},  // sixteen rounds at most
  };
  for (auto [cash, scaled] : cases) {
    TeamData[kTeamBlue].cash = cash;
    EXPECT_EQ(ScaleByWealth(100, kTeamBlue), scaled) << cash;
  }
  TeamData[kTeamBlue].cash = 200000;
  // The first round adds half, so 15 becomes 22.5 before the cut.
  EXPECT_EQ(ScaleByWealth(15, kTeamBlue), 22);  // truncated
}

// The fixture's rate of 100 works out as one percent: 12345 gives 123.45, cut to 123. A negative
// loan is cut towards zero too, so -1.5 becomes -1 and not -2.
TEST_F(AccountsTest, BankInterestIsAMonthOfTheRateTruncated) {
  TeamData[kTeamGreen].loan = 12345;
  EXPECT_EQ(BankInterest(kTeamGreen), 123);
  TeamData[kTeamGreen].loan = -150;
  EXPECT_EQ(BankInterest(kTeamGreen), -1);
}

// Row 0 is the running period and row 1 the last closed one. Closing puts the live cash, houses
// and area into row 1, moves the old row 1 to row 2 and zeroes row 0; column 4 carries over the 6
// already gathered in row 0. Three houses at a rate of 50 would owe 150, and 0 is a multiple of
// 360, so day zero must be excepted from the yearly tax.
TEST_F(AccountsTest, DayZeroMovesStatisticsAndSpendingRowsWithoutTax) {
  Human(kTeamGreen);
  TeamRecord& t = TeamData[kTeamGreen];
  t.cash = -20000;
  t.completeHouses = 3;
  t.houseArea = 77;
  t.taxRates[0] = 50;
  t.stats[0][4] = 6;
  t.stats[1][0] = 11;
  t.spending[0][kSpendRent] = -900;
  t.spending[1][kSpendRent] = -5;
  t.spendingTotal[kSpendRent] = -1;
  GameTime = 0;
  Chk_TeamAccounts();
  EXPECT_EQ(t.taxOwed, 0);
  EXPECT_EQ(t.stats[1][0], -10000);
  EXPECT_EQ(t.stats[1][1], 3);
  EXPECT_EQ(t.stats[1][2], 50);  // no let houses
  EXPECT_EQ(t.stats[1][3], 77);
  EXPECT_EQ(t.stats[1][4], 6);
  EXPECT_EQ(t.stats[2][0], 11);
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(t.stats[0][c], 0);
  EXPECT_EQ(t.spending[1][kSpendRent], -900);
  EXPECT_EQ(t.spending[2][kSpendRent], -5);
  EXPECT_EQ(t.spending[0][kSpendRent], 0);
  // The total takes in just the closing row: -1 - 900 = -901. Adding the -5 of row 1 as well would
  // count older periods again.
  EXPECT_EQ(t.spendingTotal[kSpendRent], -901);
  EXPECT_EQ(NumStatsSoFar, 1);
  EXPECT_EQ(RedrawPanelFigures, 1);
}

// Stress is held to at most 1000 and shifted by 1000, then divided by 20, giving 0 to 100. House a
// gives 100, b gives 600 / 20 = 30, and the mean is 65. Counting the unlet house in the divisor
// would give 2600 / 60 = 43.
TEST_F(AccountsTest, StressFigureAveragesTheLetHouses) {
  HOUSE* a = AddHouse(kTeamRed, kHouseDiner1, 2, 2, 4, 4);
  HOUSE* b = AddHouse(kTeamRed, kHouseDiner1, 6, 2, 8, 4);
  HOUSE* unlet = AddHouse(kTeamRed, kHouseDiner1, 10, 2, 12, 4);
  // Bit 0x80 is the one difference in flags between the two let houses and the third.
  a->flags |= 0x82, b->flags |= 0x82, unlet->flags |= 0x2;
  a->stress = 5000;  // counts as 1000
  b->stress = -400;
  unlet->stress = -1000;
  GameTime = 90;
  Chk_TeamAccounts();
  EXPECT_EQ(TeamData[kTeamRed].stats[1][2], (2000 + 600) / 40);
}

// The wealth scale is applied to each rate before the counts are multiplied in: at 200000 the rate
// 15 becomes 22, so six people owe 132 and not 135. The two bills come to 515 and 767. The 57
// estate tiles are charged as 5 units, with the remainder dropped.
TEST_F(AccountsTest, YearlyTaxOnDay360ScaledFor200000) {
  struct Case {
    int32_t cash;
    int32_t owed;
  };
  // 4 houses, 2 workers, 1 fixer and 3 gangsters, 2 abodes and 57 estate tiles.
  const Case cases[] = {{199999, 4 * 50 + 6 * 15 + 2 * 100 + 5 * 5},
                        {200000, 4 * 75 + 6 * 22 + 2 * 150 + 5 * 7}};
  for (const Case& c : cases) {
    TeamRecord& t = TeamData[kTeamYellow];
    t = {};
    t.cash = c.cash;
    t.taxRates[0] = 50, t.taxRates[1] = 15, t.taxRates[2] = 100, t.taxRates[3] = 5;
    // A due day far beyond day 360 means nothing is overdue during this check.
    t.taxDueDay = 1800;
    t.completeHouses = 4;
    t.charCount[kCharWorker] = 2, t.charCount[kCharFixer] = 1, t.charCount[kCharGangster] = 3;
    t.charCount[kCharTenantM] = 9;  // not taxed
    t.abodes = 2;
    t.estateArea = 57;
    GameTime = 360;
    Chk_TeamAccounts();
    EXPECT_EQ(t.taxOwed, c.owed) << c.cash;
  }
}

// The bill appears while GameTime - taxDueDay runs from 0 to 29: a due day of 331 is 29 days back
// and shows, 330 is 30 days back and does not, and 361 still lies ahead.
TEST_F(AccountsTest, TheTaxBillShowsOnlyWithinThirtyDaysAfterTheDueDay) {
  const std::pair<int32_t, bool> cases[] = {{360, true}, {331, true}, {330, false}, {361, false}};
  for (auto [due, shown] : cases) {
    TeamRecord& t = TeamData[kTeamGreen];
    t = {};
    t.taxRates[0] = 50;
    t.completeHouses = 2;
    t.taxInterest = 7;
    t.taxDueDay = due;
    GameSpeed = 4;
    // The next message goes into the slot MessageWrite points at, so its value from before the
    // check both reveals a new message and finds it in the ring.
    const int32_t before = MessageWrite;
    GameTime = 360;
    Chk_TeamAccounts();
    EXPECT_EQ(MessageWrite != before, shown) << due;
    if (shown) {
      const MessageRecord& m = MessageRing[before];
      EXPECT_EQ(m.textId, 315);
      EXPECT_EQ(m.kind, 8);
      // The bill holds the tax charged on this same day, 2 * 50, plus the 7 of interest, so the
      // yearly tax has to be added before the bill is written.
      EXPECT_EQ(m.placeholderValue, 100 + 7);
      EXPECT_EQ(GameSpeed, 1);
    }
  }
}

// Interest is still absent at 60 days and present at 90: 10000 at the fixture's rate of 200 gives
// 200. The warning covers days 1800 to 1829, a window of 30 days, so monthly checks meet it once.
// At 2160 days the team's game ends with reason 6.
TEST_F(AccountsTest, OverdueTaxTimelineOfAHumanTeam) {
  struct Case {
    int32_t daysPast;
    int32_t interest;
    bool warning;
    bool ended;
  };
  const Case cases[] = {{60, 0, false, false},   {90, 200, false, false},
                        {1800, 200, true, false}, {1829, 200, true, false},
                        {1830, 200, false, false}, {2160, 200, false, true}};
  Human(kTeamRed);
  Computer(kTeamBlue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daysPast);
    // Day 3000 is a multiple of 30 but not of 360, so interest is charged without a new yearly
    // tax.
    GameTime = 3000;  // a monthly check
    for (int32_t team : {kTeamRed, kTeamBlue}) {
      TeamData[team] = {};
      TeamData[team].loan = 10000;
      TeamData[team].taxOwed = 10000;
      TeamData[team].taxDueDay = GameTime - c.daysPast;
    }
    MyTeam = kTeamRed;
    // Emptied for each case, so that Endings reports this check alone.
    ClearOutbox();
    const int32_t before = MessageWrite;
    Chk_TeamAccounts();
    EXPECT_EQ(TeamData[kTeamRed].cash, -100);  // the month's interest
    EXPECT_EQ(TeamData[kTeamRed].spending[0][kSpendInterest], 100);
    EXPECT_EQ(TeamData[kTeamRed].taxInterest, c.interest);
    // The text is looked at only after a message is known to be written; otherwise the slot could
    // hold an unrelated record.
    EXPECT_EQ(MessageWrite != before && MessageRing[before].textId == 481, c.warning);
    EXPECT_EQ(Endings(), (c.ended ? decltype(Endings()){{kTeamRed, 6}} : decltype(Endings()){}));
    EXPECT_EQ(TeamData[kTeamBlue].cash, 0);  // computer teams pay neither
    EXPECT_EQ(TeamData[kTeamBlue].taxInterest, 0);
  }
}

// With WorkPerResUnit at 30, work of 75 makes two units and leaves 15. Once the stock is at or
// above the capacity the remaining work is lost: 24 with 90 has work for three units, takes one
// and ends with no work. A team without headquarters gets 25, the same as with kHouseHomebase1.
TEST_F(AccountsTest, CapacityByHeadquartersAndYardWork) {
  struct Case {
    int32_t hqType;  // -1 none
    int32_t stock, work;
    int32_t capacity, stockAfter, workAfter;
  };
  const Case cases[] = {
      {-1, 10, 75, 25, 12, 15},              // two units made, the rest kept
      {kHouseHomebase1, 24, 90, 25, 25, 0},  // stops at the capacity
      {kHouseHomebase2, 30, 29, 35, 30, 29},  // no unit yet
      {kHouseHomebase3, 44, 60, 45, 45, 0},
      {kHouseHomebase1, 30, 90, 25, 30, 0},  // above the capacity: kept, work dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hqType);
    ResetWorld();
    TeamRecord& t = TeamData[kTeamGreen];
    if (c.hqType >= 0) t.hq.set(AddHouse(kTeamGreen, c.hqType, 2, 2, 7, 7));
    for (int32_t r = 0; r < 3; ++r) t.stock[r] = c.stock, t.yardWork[r] = c.work;
    Chk_Resources();
    for (int32_t r = 0; r < 3; ++r) {
      EXPECT_EQ(t.capacity[r], c.capacity);
      EXPECT_EQ(t.stock[r], c.stockAfter);
      EXPECT_EQ(t.yardWork[r], c.work == 0 ? 0 : c.workAfter);
    }
  }
}

TEST_F(AccountsTest, DemandCountsTheMaterialsMissingOnSites) {
  // AccountsTest does not save HOUSES, so the test puts the table back itself; the EXPECT checks
  // do not return early, so the last line is reached even when one fails.
  const auto savedHouses = HOUSES;
  HOUSES[kHouseDiner1].materials[0] = 8, HOUSES[kHouseDiner1].materials[2] = 4;
  HOUSE* site = AddHouse(kTeamRed, kHouseDiner1, 2, 2, 4, 4);
  site->state = 0;
  site->materialsUsed[0] = 3;
  HOUSE* stalled = AddHouse(kTeamRed, kHouseDiner1, 6, 2, 8, 4);
  stalled->state = 1;
  AddHouse(kTeamRed, kHouseDiner1, 10, 2, 12, 4);  // complete: wants nothing
  // A leftover figure that must drop to 0, which shows that demand is counted afresh and not added
  // to.
  TeamData[kTeamRed].demand[1] = 99;
  Chk_Resources();
  EXPECT_EQ(TeamData[kTeamRed].demand[0], 5 + 8);
  EXPECT_EQ(TeamData[kTeamRed].demand[1], 0);
  EXPECT_EQ(TeamData[kTeamRed].demand[2], 4 + 4);
  HOUSES = savedHouses;
}

// Adds a council police station, a green beacon and the police list to the accounts fixture. The
// base SetUp runs first, because it saves the globals and prepares the world these objects are
// placed in.
class PoliceAccountsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    Map({"...................."});
    records = UsePoliceList();
    station = AddHouse(kTeamCouncil, kHousePolice, 2, 2, 6, 6);
    beacon = AddPerson(kCharBeacon, kTeamGreen, 15, 3);
  }
  PoliceRecord* records = nullptr;
  HOUSE* station = nullptr;
  OPPN* beacon = nullptr;
};

// One check creates the officer inside the station, sends him towards the beacon and takes the 600
// of PolicePay, since day 60 is also a pay day. The links run both ways: the record holds the
// officer, and his policeindex holds the record's slot, 4.
TEST_F(PoliceAccountsTest, APaidRecordIsMannedFromThePoliceHQ) {
  PoliceRecord& r = records[4];
  r.beacon.set(beacon);
  r.team = kTeamGreen;
  TeamData[kTeamGreen].cash = 1000;
  GameTime = 60;
  Chk_TeamAccounts();
  OPPN* officer = r.officer.get();
  ASSERT_NE(officer, nullptr);
  EXPECT_EQ(officer->oppntype, kCharPolice);
  EXPECT_EQ(officer->teamno, kTeamGreen);
  EXPECT_EQ(officer->policeindex, 4);
  EXPECT_EQ(officer->owner.get(), station);
  EXPECT_EQ(officer->currSite.get(), station);
  EXPECT_EQ(officer->task, 7);
  EXPECT_EQ(officer->DestnX, beacon->xpos);
  EXPECT_EQ(r.postedDay, 60);
  EXPECT_EQ(TeamData[kTeamGreen].charCount[kCharPolice], 1);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 1000 - 600);
  EXPECT_EQ(TeamData[kTeamGreen].spending[0][kSpendPolice], 600);
  GameTime = 61;  // not a pay day, and manned already
  Chk_TeamAccounts();
  EXPECT_EQ(r.officer.get(), officer);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 400);
}

// Without a beacon the record is released: its officer is cleared and its team becomes -1. The
// officer himself lives on under the council and is sent to the station, and the head counts of
// both teams follow him. His policeindex must become -1, because 0 is a valid slot.
TEST_F(PoliceAccountsTest, ABeaconlessRecordHandsItsOfficerToTheCouncil) {
  PoliceRecord& r = records[0];
  OPPN* officer = CreateOppn(kTeamGreen, kCharPolice, 16 * 10, 16 * 3);
  officer->owner.set(station);
  officer->policeindex = 0;
  r.officer.set(officer);
  r.team = kTeamGreen;
  TeamData[kTeamGreen].cash = 1000;
  GameTime = 90;  // a pay day: an unmanned record pays nothing
  Chk_TeamAccounts();
  EXPECT_FALSE(r.officer);
  EXPECT_EQ(r.team, -1);
  EXPECT_EQ(r.orphaned, 0);
  EXPECT_EQ(officer->policeindex, -1);
  EXPECT_EQ(officer->teamno, kTeamCouncil);
  EXPECT_EQ(officer->teamremap, kTeamCouncil);
  EXPECT_EQ(officer->destSite.get(), station);
  EXPECT_EQ(officer->task, 0);
  EXPECT_EQ(officer->subactionList.tag != 0, true);
  EXPECT_EQ(TeamData[kTeamGreen].charCount[kCharPolice], 0);
  EXPECT_EQ(TeamData[kTeamCouncil].charCount[kCharPolice], 1);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 1000);
}

// An officer already on the record is taken over by the record's team, in teamno and teamremap
// alike, and posted with task 7. Day 5 is no pay day, so the change does not depend on a payment.
TEST_F(PoliceAccountsTest, AnOfficerOfAnotherTeamJoinsThePayer) {
  PoliceRecord& r = records[1];
  OPPN* officer = CreateOppn(kTeamCouncil, kCharPolice, 16 * 10, 16 * 3);
  r.officer.set(officer);
  r.beacon.set(beacon);
  r.team = kTeamRed;
  GameTime = 5;
  Chk_TeamAccounts();
  EXPECT_EQ(officer->teamno, kTeamRed);
  EXPECT_EQ(officer->teamremap, kTeamRed);
  EXPECT_EQ(officer->task, 7);
}

}  // namespace
}  // namespace citytest
