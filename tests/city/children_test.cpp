// Child production times, moving tenants between houses, and cadets with their limits.
#include <gtest/gtest.h>

#include "behaviour/action_lists.h"
#include "city/tenants.h"
#include "tests/city/tenants_fixture.h"
#include "world/flags.h"

namespace citytest {
namespace {

using ChildrenTest = TenantsTest;

// SetChildType with a tenant type merely computes the time; with -1 it uses the house's own tenant
// and stores kind, time and flag 0x400. House levels count from 0, so level 2 suits a level-3
// tenant, while in a level 1 house the 10 becomes 40. Each child born adds BirthSlowdownPC
// percent.
TEST_F(ChildrenTest, ProductionTimesFollowKindLevelAndChildrenBorn) {
  BirthSlowdownPC = 50;
  TENANTS[kTenantLevel3A].childTimes[0] = 10;
  TENANTS[kTenantLevel3A].childTimes[1] = 7;
  struct Case {
    const char* name;
    int32_t houseLevel, kind, born;
    int32_t time;
  };
  const Case cases[] = {
      {"its own kind at its own level", 2, kCadetTenant3, 0, 10},
      {"a level-3 tenant in a level-2 house", 1, kCadetTenant3, 0, 40},
      {"the second kind", 2, kCadetFixers, 0, 7},
      {"after two children, cut at each step", 2, kCadetFixers, 2, 15},  // 7 -> 10 -> 15
      {"a kind the tenant has not", 2, kCadetGangsters, 0, 0},
      {"a damaged kind", 2, 77, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HOUSES[kType].tenantLevel = c.houseLevel;
    HOUSE* h = Let(kTeamGreen, kTenantLevel3A);
    h->childrenBorn = c.born;
    // The query comes before the storing call, as childKind can show that nothing was stored only
    // while it still holds kCadetRent.
    EXPECT_EQ(SetChildType(h, c.kind, kTenantLevel3A), c.time);
    EXPECT_EQ(h->childKind, kCadetRent) << "a given tenant type stores nothing";
    EXPECT_EQ(SetChildType(h, c.kind, -1), c.time);
    // Kind 77 lies past kCadetTypeCount, so just its time of 0 is checked. A valid kind the tenant
    // lacks also takes 0, yet it is stored and sets the flag.
    if (c.kind < kCadetTypeCount) {
      EXPECT_EQ(h->childKind, c.kind);
      EXPECT_EQ(h->childTime, c.time);
      EXPECT_NE(h->flags & 0x400, 0);
    }
    // Choosing kCadetRent ends production: the time goes to 0 and the flag is cleared.
    EXPECT_EQ(SetChildType(h, kCadetRent, -1), 0);
    EXPECT_EQ(h->childTime, 0);
    EXPECT_EQ(h->flags & 0x400, 0);
  }
}

// Stress is held between -1000 and 1000, and the two sides differ in strength: 1000 doubles the
// time, -1000 halves it. A bed then leaves 70 percent: 100 at full stress becomes 200, then 140. A
// time of 0 stays 0.
TEST_F(ChildrenTest, StressStretchesTheTimeAndABedShortensIt) {
  struct Case {
    int32_t stress, time;
    bool bed;
    int32_t want;
  };
  const Case cases[] = {
      {0, 100, false, 100},    {1000, 100, false, 200}, {3000, 100, false, 200},
      {500, 100, false, 150},  {-1000, 100, false, 50}, {-5000, 100, false, 50},
      {1000, 100, true, 140},  {-1000, 101, true, 35},  {700, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stress);
    HOUSE h{};
    h.stress = c.stress;
    h.childTime = c.time;
    if (c.bed) h.productCharges[kProductBed] = 3;
    EXPECT_EQ(StressedChildTime(&h), c.want);
  }
}

// The type follows the thirds of the production time: of 9, progress 3 reaches the second type and
// 6 the third. Progress beyond the time stays at the third type, and a time of 0 gives it too, so
// there must be no division by that time.
TEST_F(ChildrenTest, AGrowingChildIsOlderTheFurtherItsProductionHasGone) {
  struct Case {
    int32_t progress, time, type;
  };
  for (const Case& c : {Case{0, 9, kCharChild1}, Case{3, 9, kCharChild2}, Case{6, 9, kCharChild3},
                        Case{40, 9, kCharChild3}, Case{1, 0, kCharChild3}}) {
    SCOPED_TRACE(c.progress);
    HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
    h->surname = 11;
    h->childTime = c.time;
    h->childProgress = c.progress;
    // Zeroed so that the 1 expected below can come from the new child alone.
    h->presence[kTeamGreen] = 0;
    OPPN* child = CreateChild(h, 100, 120);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->oppntype, c.type);
    EXPECT_EQ(child->surname, 11);
    EXPECT_EQ(child->sqf_inhouse, 1);
    EXPECT_EQ(child->owner.get(), h);
    EXPECT_EQ(child->currSite.get(), h);
    EXPECT_EQ(h->childOppn.get(), child);
    EXPECT_EQ(h->presence[kTeamGreen], 1);
    FreshTown();
  }
}

// Bit 0x400 of flags2 stands for oldOwn and newOwn. Leaving a house with the bit for one without
// it turns kCadetTenant2 into kCadetTenant1, and the opposite move turns kCadetTenant1 into
// kCadetTenant2. When the bits agree, or the kind is already the one wanted, it is kept.
TEST_F(ChildrenTest, AMovingTenantSwapsItsKindWhereTheHousesLevelsDiffer) {
  // Level1A: own kind Tenant1, third kind Tenant2.
  struct Case {
    bool oldOwn, newOwn;
    int32_t kind, want;
  };
  const Case cases[] = {
      {true, false, kCadetTenant2, kCadetTenant1}, {false, true, kCadetTenant1, kCadetTenant2},
      {true, false, kCadetTenant1, kCadetTenant1}, {false, true, kCadetTenant2, kCadetTenant2},
      {true, true, kCadetTenant2, kCadetTenant2},  {false, false, kCadetWorkers, kCadetWorkers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    HOUSE* from = Let(kTeamGreen, kTenantLevel1A, 4, 4, 17);
    HOUSE* to = Let(kTeamGreen, kTenantEmpty, 12, 4);
    if (c.oldOwn) from->flags2 |= 0x400;
    if (c.newOwn) to->flags2 |= 0x400;
    SetChildType(from, c.kind, -1);
    from->childrenBorn = 2;
    from->graceCount = 5;
    from->surname = 9;
    from->complaints = 0;
    OPPN* tenant = AddPerson(kCharTenantM, kTeamGreen, 6, 6);
    tenant->owner.set(from);
    EXPECT_EQ(MoveInTenant(tenant, to, 0), 1);
    EXPECT_EQ(to->childKind, c.want);
    EXPECT_EQ(to->tenantType, kTenantLevel1A);
    EXPECT_EQ(to->tenantSince, 17) << "the rent day moves with the tenant";
    EXPECT_EQ(to->childrenBorn, 2);
    EXPECT_EQ(to->graceCount, 5);
    EXPECT_EQ(to->surname, 9);
    EXPECT_EQ(to->tenantOppn.get(), tenant);
    EXPECT_EQ(tenant->owner.get(), to);
    EXPECT_EQ(from->tenantType, kTenantEmpty);
    // The first move must have emptied the old house, or this one would be refused like the move
    // into the let house below.
    EXPECT_EQ(MoveInTenant(tenant, from, 0), 1) << "back into the empty house";
    EXPECT_EQ(to->tenantType, kTenantEmpty);
    HOUSE* let = Let(kTeamGreen, kTenantLevel2A, 20, 4);
    EXPECT_EQ(MoveInTenant(tenant, let, 0), 0) << "a let house without force";
    EXPECT_EQ(let->tenantType, kTenantLevel2A);
    FreshTown();
  }
}

// Reaching the limit is allowed, and only the attempt to pass it has consequences: the count is
// cut back to 5, message 330 appears and the council gains a gangster whose target is the child's
// home.
TEST_F(ChildrenTest, CadetsPastTheLimitAreClippedAndTheCouncilSummonsTheHouse) {
  CADETS[kCadetGangsters].step = 1;
  CADETS[kCadetGangsters].limit = 5;
  HQ(kTeamCouncil, kHouseTownHall, 20, 2);
  HOUSE* home = Let(kTeamGreen, kTenantLevel1A);
  OPPN* child = AddPerson(kCharChild3, kTeamGreen, 4, 4);
  // The test gives the child no owner; lastChildId is the link it sets between him and the house
  // to be summoned.
  home->lastChildId = child->id;
  int32_t& count = TeamData[kTeamGreen].cadets[kCadetGangsters];

  count = 4;
  AddCadet(kTeamGreen, kCadetGangsters, child);
  EXPECT_EQ(count, 5) << "landing on the limit";
  EXPECT_EQ(Messages(330), 0);
  EXPECT_EQ(TeamData[kTeamCouncil].charCount[kCharGangster], 0);

  AddCadet(kTeamGreen, kCadetGangsters, child);
  EXPECT_EQ(count, 5) << "passing it";
  EXPECT_EQ(Messages(330), 1);
  const OPPN* summoner =
      FirstOnList(&OPPN::nextchar, [](const OPPN* p) { return p->teamno == kTeamCouncil; });
  ASSERT_NE(summoner, nullptr);
  EXPECT_EQ(summoner->oppntype, kCharGangster);
  EXPECT_EQ(summoner->targetSite.get(), home);
  EXPECT_EQ(summoner->subactionLoop, ListServeSummons);
  EXPECT_EQ(summoner->sqf_lives, 0);

  CADETS[kCadetGangsters].limit = 0;
  // Ten calls take the count from 5 to 15, and the message count stays at the 1 from before.
  for (int i = 0; i < 10; ++i) AddCadet(kTeamGreen, kCadetGangsters, nullptr);
  EXPECT_EQ(count, 15) << "limit 0 never caps";
  EXPECT_EQ(Messages(330), 1);
}

// The warning comes at limit - 1 and leaves a mark that holds back further ones. Setting the count
// straight to 4 does not lift the mark; AddCadet does so when it lands on 3, after which the next
// 5 warns again.
TEST_F(ChildrenTest, NearlyFullWarnsMyTeamOnceAndATenantKindMarksItsFlag) {
  CADETS[kCadetTenant2].step = 1;
  CADETS[kCadetTenant2].limit = 6;
  Flags[18] = 0;
  TeamData[kTeamGreen].cadets[kCadetTenant2] = 0;
  for (int i = 0; i < 5; ++i) AddCadet(kTeamGreen, kCadetTenant2, nullptr);  // 5 = limit - 1
  EXPECT_EQ(Messages(329), 1);
  // The flag is set to -1, not 1, so compare it with 0 or -1.
  EXPECT_EQ(Flags[18], -1);
  TeamData[kTeamGreen].cadets[kCadetTenant2] = 4;
  AddCadet(kTeamGreen, kCadetTenant2, nullptr);
  EXPECT_EQ(Messages(329), 1) << "warned once";
  TeamData[kTeamGreen].cadets[kCadetTenant2] = 2;
  AddCadet(kTeamGreen, kCadetTenant2, nullptr);  // 3 = limit - 3 clears the mark
  TeamData[kTeamGreen].cadets[kCadetTenant2] = 4;
  AddCadet(kTeamGreen, kCadetTenant2, nullptr);
  EXPECT_EQ(Messages(329), 2);
  // A computer team's count marks no flag and warns nobody.
  Flags[18] = 0;
  AddCadet(kTeamRed, kCadetTenant2, nullptr);
  EXPECT_EQ(Flags[18], 0);
}

}  // namespace
}  // namespace citytest
