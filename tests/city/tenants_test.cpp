// Letting houses, rent, sale value and the daily house update.
#include <gtest/gtest.h>

#include <vector>

#include "city/level_tables.h"
#include "city/tenants.h"
#include "platform/game_globals.h"
#include "tests/city/tenants_fixture.h"
#include "world/script_image.h"

namespace citytest {
namespace {

using TenantRentTest = TenantsTest;

// TenantRent works in steps. Damage lowers the rent value, the rentable percentage gives the
// letting value, and the tenant's rate in thousandths, its cap and the house type's percentage
// give the rent. The devalued and letting values come back through the two pointers.
TEST_F(TenantRentTest, RentFollowsDamageRateCapAndTheTypesPercentage) {
  struct Case {
    const char* name;
    int32_t maxStrength, strength, rentValue, devaluation, rentable, rate, cap, percent;
    int32_t devalued, letValue, rent;
  };
  // Half damaged: the loss is half of 50000, and half of that counts, so 37500 remains and a rate
  // of 100 gives 3750. Rentable part: 80 per cent of 50000 is 40000, the rate makes it 4000, and
  // the type's 50 per cent leaves 2000.
  const Case cases[] = {
      {"undamaged, all rentable", 10000, 10000, 50000, 100, 100, 100, 100000, 100, 50000, 50000, 5000},
      {"the row's cap", 10000, 10000, 50000, 100, 100, 100, 4000, 100, 50000, 50000, 4000},
      {"half damaged, devalued by half the damage", 10000, 5000, 50000, 50, 100, 100, 100000, 100,
       37500, 37500, 3750},
      {"rentable part and the type's percentage", 10000, 10000, 50000, 0, 80, 100, 100000, 50, 50000,
       40000, 2000},
      {"a new site has no damage", 0, 0, 50000, 100, 100, 100, 100000, 100, 50000, 50000, 5000},
      // Without 64 bits the loss would overflow: damage 10000 x value x 100.
      {"a big value", 1000, 0, 2000000000, 100, 100, 1, 100000, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    h->maxStrength = c.maxStrength;
    h->strength = c.strength;
    h->rentValue = c.rentValue;
    DamageDevaluation = c.devaluation;
    RentablePercentage = c.rentable;
    TENANTS[kTenantLevel1A].rentRate = c.rate;
    TENANTS[kTenantLevel1A].rentCap = c.cap;
    HOUSES[kType].rentPercent = c.percent;
    // Both start at -1, a result no case expects, so an output that TenantRent failed to write
    // would be noticed.
    int32_t devalued = -1, letValue = -1;
    // A type of -1 stands for the house's own tenant. The later call names the same type and
    // leaves out both outputs, and must give the same rent.
    EXPECT_EQ(TenantRent(h, -1, &devalued, &letValue), c.rent);
    EXPECT_EQ(devalued, c.devalued);
    EXPECT_EQ(letValue, c.letValue);
    EXPECT_EQ(TenantRent(h, kTenantLevel1A), c.rent) << "the given type";
  }
}

// An unfinished house is worth a quarter of its type's site value and a business a quarter of its
// type's rent value, both rounded down: 1001 gives 250 and 4003 gives 1000. A finished residential
// house starts from its own rentValue and gains age / 7200 of it, up to double. A flood turns the
// sign around.
TEST_F(TenantRentTest, SaleValueGrowsWithAgeAndFloodsNegative) {
  HOUSES[kType].siteValue = 1001;
  HOUSES[kType].rentValue = 4003;
  struct Case {
    const char* name;
    int32_t state, flags, flags2, age, strength;
    int32_t value;
  };
  // At strength 4999 the whole per cent is 49, and the expected 50 / 101 fits that number plus
  // one, over 101. Full strength then gives 101 / 101, which leaves the value whole. The stalled
  // site is residential and still priced as a site, so the state decides before the kind does.
  const Case cases[] = {
      {"a site: a quarter of the site value", 0, 0, 0, 0, 10000, 250},
      {"a stalled site", 1, kHouseResidential, 0, 0, 10000, 250},
      {"a business: a quarter of the rent value", 3, 0, 0, 0, 10000, 1000},
      {"new and whole", 3, kHouseResidential, 0, 0, 10000, 20000},
      {"half as old as can count", 3, kHouseResidential, 0, 3600, 10000, 30000},
      {"old: twice", 3, kHouseResidential, 0, 7200, 10000, 40000},
      {"older still counts as 7200 days", 3, kHouseResidential, 0, 9000, 10000, 40000},
      {"half its strength", 3, kHouseResidential, 0, 0, 4999, 20000 * 50 / 101},
      {"no sale value", 3, kHouseResidential, 0x80000, 7200, 10000, 0},
      {"flooded", 3, kHouseResidential | kHouseFlooded, 0, 0, 10000, -20000},
      {"a flooded business", 3, kHouseFlooded, 0, 0, 10000, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    h->state = c.state;
    // Let marks every house residential. That mark is removed first so that the case alone decides
    // it, while the other flags from Let stay.
    h->flags = (h->flags & ~kHouseResidential) | c.flags;
    h->flags2 = c.flags2;
    h->rentValue = 20000;
    h->maxStrength = 10000;
    h->strength = c.strength;
    // Age runs from decayStart and not from day 0, so the start at day 100 must drop out of the
    // result.
    GameTime = 100 + c.age;
    h->decayStart = 100;
    EXPECT_EQ(HouseSaleValue(h), c.value);
    EXPECT_EQ(HouseRentRate(h), c.value);
  }
}

using HouseDaysTest = TenantsTest;

// On day 1 the house is one day old and loses 10. Strength 10 reaches 0 and the house is dying the
// same day, while 11 survives with 1. A site with workers loses nothing, and a site whose strength
// is still 0 must not be taken for a ruin.
TEST_F(HouseDaysTest, DecayToExactlyNothingDestroysTheHouseThatDay) {
  HOUSES[kType].decay = 3600;  // 10 a day for every day of age
  HOUSES[kType].decayCap = 1000;
  struct Case {
    const char* name;
    int32_t strength, maxStrength, workers, state;
    bool destroyed;
    int32_t left;
  };
  const Case cases[] = {
      {"exactly 0", 10, 10000, 0, kHouseComplete, true, 0},
      {"1 left", 11, 10000, 0, kHouseComplete, false, 1},
      {"a site being worked on", 10, 10000, 3, 0, false, 10},
      {"a new site without strength", 0, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    h->strength = c.strength;
    h->maxStrength = c.maxStrength;
    h->workersPresent = c.workers;
    h->state = c.state;
    GameTime = 1;
    UpdateHouses();
    EXPECT_EQ(h->state == kHouseDying, c.destroyed);
    // Strength is compared only for houses that survive. For a destroyed one the state is what
    // counts.
    if (!c.destroyed) {
      EXPECT_EQ(h->strength, c.left);
    }
    EXPECT_EQ(h->visited, 1);
    // The house of this case must be gone before the next UpdateHouses, which would otherwise
    // update it again.
    FreshTown();
  }
}

// The lease runs from day 0 for 10 days, so day 11 is the first with more than 10 behind it.
// Letting again uses up the cadet, and the cheat does without one. With neither, the house stays
// empty, records event 359 and sends message 360.
TEST_F(HouseDaysTest, ALeaseEndsAndIsLetAgainOnlyWithACadetOrTheCheat) {
  TENANTS[kTenantLevel1A].leaseLength = 10;
  TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
  struct Case {
    const char* name;
    int32_t cadets;
    uint32_t cheats;
    bool relet;
  };
  for (const Case& c : {Case{"a cadet", 1, 0, true}, Case{"the cheat", 0, 0x1000, true},
                        Case{"neither", 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    TeamData[kTeamGreen].cadets[kCadetTenant1] = c.cadets;
    CheatFlags = c.cheats;
    int32_t endDay = -1;
    Days(1, 12, [&](int32_t day) {
      // A house let again is never seen empty, so a tenantSince equal to today also counts as the
      // end. Only the first such day is kept.
      if (endDay < 0 && (h->tenantSince == day || h->tenantType == kTenantEmpty)) endDay = day;
    });
    EXPECT_EQ(endDay, 11) << "more than 10 days after the letting";
    EXPECT_EQ(h->tenantType, c.relet ? kTenantLevel1A : kTenantEmpty);
    EXPECT_EQ(h->tenantEvent, c.relet ? 0 : 359);
    EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetTenant1], 0);
    EXPECT_EQ(Messages(360), c.relet ? 0 : 1);
    EXPECT_EQ(Playing(SE_PuffScript), 1) << "the family leaves in a puff";
    FreshTown();
  }
  // A tenant out when its lease ends vanishes in a puff, and the house is empty at once.
  HOUSE* out = Let(kTeamGreen, kTenantLevel1A);
  OPPN* walker = AddPerson(kCharTenantM, kTeamGreen, 5, 5);
  walker->htk = 10;
  out->tenantOppn.set(walker);
  walker->owner.set(out);
  // The message of the last case may still be in the ring, so the check below looks for one more
  // than before.
  const int told = Messages(360);
  Days(1, 11, [](int32_t) {});
  // An id of 0 means the walker's record has been given up, which is why Playing also skips such
  // records.
  EXPECT_EQ(walker->id, 0);
  EXPECT_EQ(Playing(SE_LeavePuffScript), 1);
  EXPECT_EQ(out->tenantType, kTenantEmpty);
  EXPECT_EQ(Messages(360), told + 1);
  FreshTown();
  TENANTS[kTenantLevel1A].leaseLength = 0;
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  Days(1, 400, [](int32_t) {});
  EXPECT_EQ(h->tenantType, kTenantLevel1A) << "lease 0 never ends";
}

// Days 1, 2 and 3 use up the grace count of 3, and the tenant goes on day 4. This departure
// records event 361, where the end of a lease records 359.
TEST_F(HouseDaysTest, AStressedTenantStaysItsGraceDaysAndLeavesOnTheNext) {
  TENANTS[kTenantLevel1A].stressGrace = 3;
  TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  AddTenant(h, kTenantLevel1A, 1);
  // The grace count is the row's, scaled by the difficulty's percentage for human teams.
  EXPECT_EQ(h->graceCount, CurrAIProfile ? 3 * CurrAIProfile->humanStressGrace / 100 : 3);
  // AddTenant may have scaled the count by the difficulty. Setting it to 3 makes the leaving day
  // the same under every profile.
  h->graceCount = 3;
  h->stressParts[0] = 1000;
  int32_t left = 0;
  Days(1, 6, [&](int32_t day) {
    if (!left && h->tenantType == kTenantEmpty) left = day;
  });
  EXPECT_EQ(left, 4);
  EXPECT_EQ(h->tenantEvent, 361);
  EXPECT_EQ(h->flags & kHouseLet, 0);
}

// Within 60 days unrest at stress 700 shows on days 23 and 46, and the next would be day 69. At
// 600 it does not show, so the threshold lies somewhere above 600 and no higher than 700.
TEST_F(HouseDaysTest, UnrestShowsEvery23DaysAtStress700AndNeverAt600) {
  TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
  for (int32_t stress : {700, 600}) {
    SCOPED_TRACE(stress);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A, stress == 700 ? 10 : 20);
    h->stressParts[0] = stress;
    std::vector<int32_t> shown;
    Days(1, 60, [&](int32_t day) {
      // The days start at 1, so a lastUnrest still at 0 is never mistaken for a showing.
      if (h->lastUnrest == day) shown.push_back(day);
    });
    EXPECT_EQ(shown, stress == 700 ? (std::vector<int32_t>{23, 46}) : std::vector<int32_t>{});
    // The fixture sets the balance values to 0, so the preset part 0 is the whole stress and the
    // update adds nothing to it.
    EXPECT_EQ(h->stress, stress);
  }
}

// Rent of 1000 less a share of 10 per cent brings the owner 900. The share is paid even when the
// rent is not, which is the -100. The first two marks cost one rent and are then used up, while
// the others last through both rent days.
TEST_F(HouseDaysTest, RentFallsDueEveryThirtyDaysUnlessAMarkBlocksIt) {
  struct Case {
    const char* name;
    int32_t flags, flags2, party;
    int32_t first, second;  // the owner's cash change on each rent day
  };
  // The value 0x200 appears in two cases but in different words: in flags it marks the child, in
  // flags2 the timed hold.
  const Case cases[] = {
      {"paid", 0, 0, 0, 900, 900},
      {"extorted this month", 0x08000000, 0, 0, -100, 900},
      {"a child was on its way", 0x200, 0, 0, -100, 900},
      {"blocked", 0x40000000, 0, 0, -100, -100},
      {"sold", 0x00100000, 0, 0, -100, -100},
      {"a timed hold", 0, 0x200, 0, -100, -100},
      {"a party", 0, 0, 7, -100, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A, 10, 10, 5);
    h->rent = 1000;
    h->rentShare = 10;
    h->flags |= c.flags;
    h->flags2 |= c.flags2;
    h->partyTime = c.party;
    TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
    TeamData[kTeamGreen].cash = 10000;
    std::vector<int32_t> changes;
    int32_t cash = 10000;
    // Every day on which the cash moves is recorded, so any charge apart from the two rent days
    // would make the list too long and fail the test.
    Days(6, 70, [&](int32_t) {
      if (TeamData[kTeamGreen].cash != cash) changes.push_back(TeamData[kTeamGreen].cash - cash);
      cash = TeamData[kTeamGreen].cash;
    });
    EXPECT_EQ(changes, (std::vector<int32_t>{c.first, c.second}));
    // Both shares of 100 are paid in every case, whether or not rent came in.
    EXPECT_EQ(TeamData[kTeamGreen].rentSharesPaid, 200);
    // This total is gross: a paid month adds the full 1000, not the 900 left after the share.
    EXPECT_EQ(h->rentCollected, (c.first > 0) * 1000 + (c.second > 0) * 1000);
    FreshTown();
  }
}

// A child time of 3 means a birth on day 3. The next time is 3 * 150 / 100, which is 4.5 and is
// cut to 4. The child is a character of its own, found through the list of characters, and the
// house remembers it by id.
TEST_F(HouseDaysTest, ABornChildWalksToTheHeadquartersCarryingItsKind) {
  BirthSlowdownPC = 50;
  TENANTS[kTenantLevel1A].stressLimits[0] = 500;
  TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
  TENANTS[kTenantLevel1A].childTimes[1] = 3;
  HOUSES[kType].tenantLevel = 0;
  HOUSE* hq = HQ(kTeamGreen, kHouseHomebase1, 20, 20);
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  ASSERT_EQ(SetChildType(h, kCadetWorkers, -1), 3);
  Days(1, 3, [](int32_t) {});
  EXPECT_EQ(h->childrenBorn, 1);
  EXPECT_EQ(h->childProgress, 0);
  EXPECT_EQ(h->childTime, 4) << "the next takes half as long again";
  const OPPN* child = FirstOnList(&OPPN::nextchar, [](const OPPN* p) { return p->oppntype == kCharChild3; });
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->cadettype, kCadetWorkers);
  EXPECT_EQ(child->id, h->lastChildId);
  EXPECT_EQ(child->destSite.get(), hq);
  EXPECT_EQ(child->subactionLoop, ListGoIn);
}

}  // namespace
}  // namespace citytest
