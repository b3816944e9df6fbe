// The tenant's character in and out of its house, the stress parts, the daily timers, and what
// damaged records do to the tenant code.
#include <gtest/gtest.h>

#include "behaviour/action_lists.h"
#include "city/entering.h"
#include "city/game_state.h"
#include "city/tenants.h"
#include "tests/city/tenants_fixture.h"
#include "world/house_blocks.h"
#include "world/tube_sites.h"

namespace citytest {
namespace {

using TenantLivesTest = TenantsTest;

// The test presets parts 0 and 1, and UpdateTenantStress works out parts 2 to 6 from the house,
// its neighbours and its team. The expected total is 100 - 40 + 30 + 500 + 15 + 15 + 134 + 1 =
// 755. The balance values are all different, so a value added to the wrong part shows up in the
// sums.
TEST_F(TenantLivesTest, StressIsTheSumOfItsParts) {
  FENCES[kFencePicket].gardenStress = 50;
  TreeStressRelief = 20;
  DamageStrainPercentage = 10;
  BuildingSiteStress = 7;
  RestockingStress = 3;
  PresenceStress = 5;
  PicketStress = 11;
  AnnoyEstateStress = 13;
  TENANTS[kTenantLevel1A].quality = 10;
  TENANTS[kTenantLevel2A].quality = 25;
  HOUSES[kType].quality = 4;
  HOUSES[kHouseDiner2].quality = 9;
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A, 2, 2);
  h->fence = kFencePicket;
  h->products[kProductAppleTree1] = 0x10;
  h->strength = 5000;  // damage 5000 hundredths of a per cent
  h->stressParts[0] = 100;
  h->stressParts[1] = -40;
  h->picketTime = 1;
  h->presence[kTeamRed] = 2;
  // Counting these nine at PresenceStress 5 would add 45 to part 6, where only the two red
  // visitors' 10 is expected.
  h->presence[kTeamGreen] = 9;  // the owner's own people do not count
  h->complaints = 1;
  HOUSE* better = Let(kTeamGreen, kTenantLevel2A, 8, 2);
  better->type = kHouseDiner2;
  better->flags |= 0x4 | 0x800;
  HOUSE* site = AddHouse(kTeamRed, kType, 14, 2, 17, 5);
  site->state = 1;
  HBlkList[block_].flags |= 0x2;
  // The bonus belongs to the team and has no part of its own. It appears only as the last + 1 of
  // the total.
  TeamData[kTeamGreen].stressBonus = 1;
  UpdateTenantStress(h);
  EXPECT_EQ(h->stressParts[2], 50 - 20);
  EXPECT_EQ(h->stressParts[3], 10 * 5000 / 100);
  EXPECT_EQ(h->stressParts[4], 25 - 10);
  EXPECT_EQ(h->stressParts[5], (9 - 4) + 3 + 7);
  // The tenant's quality is 10 and the better neighbour's is 25, so the gap of 15 becomes stress.
  EXPECT_EQ(h->stressParts[6], 11 + 13 + 2 * 5 + 100);
  EXPECT_EQ(h->stress, 100 - 40 + 30 + 500 + 15 + 15 + 134 + 1);
  // The awaiting mark forces the total to 0 although the causes of stress set above are all still
  // there.
  h->flags |= kHouseAwaitingTenant;
  UpdateTenantStress(h);
  EXPECT_EQ(h->stress, 0) << "suspended while empty";
  // With no maximum strength there is nothing to measure damage against, so the damage part has to
  // be 0 and not the result of a division by zero.
  h->maxStrength = 0;
  UpdateTenantStress(h);
  EXPECT_EQ(h->stressParts[3], 0) << "a new site is not damaged";
}

// A mission that pointed at the house must follow the tenant once it is a character. The house's
// tag leaves slot 5 of the mission, and slot 4 receives the character's number, OppnNum plus its
// slot.
TEST_F(TenantLivesTest, TheTenantComesOutInsideTheHouseAndTakesTheMissionAlong) {
  HOUSE* h = Let(kTeamGreen, kTenantLevel3A);
  h->surname = 7;
  h->forename = 3;
  CHARACTERS[kCharTenantF].maxHtk = 10;
  for (int32_t difficulty : {kDifficultyEasy, kDifficultyMedium}) {
    SCOPED_TRACE(difficulty);
    Difficulty = difficulty;
    HouseRef ref;
    ref.set(h);
    TeamData[kTeamGreen].missions[1][5] = static_cast<int32_t>(ref.tag);
    // Both counters go back to 0 because each pass expects SpawnTenant to raise them to exactly 1.
    h->presence[kTeamGreen] = 0;
    h->insideByType[kCharTenantF] = 0;
    OPPN* t = SpawnTenant(h, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->oppntype, kCharTenantF);
    // On easy the tenant comes out with 7 of its 10 htk, on medium with all 10.
    EXPECT_EQ(t->htk, difficulty == kDifficultyEasy ? 7 : 10);
    EXPECT_EQ(t->oldtentype, kTenantLevel3A);
    EXPECT_EQ(t->surname, 7);
    EXPECT_EQ(t->sqf_inhouse, 1);
    EXPECT_EQ(h->insideByType[kCharTenantF], 1);
    EXPECT_EQ(h->presence[kTeamGreen], 1);
    EXPECT_EQ(h->tenantOppn.get(), t);
    EXPECT_EQ(t->owner.get(), h);
    EXPECT_EQ(TeamData[kTeamGreen].missions[1][5], 0);
    EXPECT_EQ(TeamData[kTeamGreen].missions[1][4], static_cast<int32_t>(OppnNum + OppnSlot(t)));
    KillOppn(t);
  }
  // Difficulty is not among the values TenantsTest saves, so the test puts it back itself.
  Difficulty = 0;
}

// SpawnTenant normally leaves the tenant inside. Under the raid mark 0x200000 it looks for a
// trapdoor at another house of the same team and puts the tenant there, outdoors. The near house
// is six tiles closer, but its intruder's 1000 puts it behind the far one. The rival's is also
// closer than the far one and is passed over because it belongs to red.
TEST_F(TenantLivesTest, ARaidedTenantEscapesThroughTheNearestTrapdoor) {
  const int32_t row = PRODUCTS[kProductTrapdoor].spfxRow = 40;
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A, 10, 10);
  HOUSE* near = Let(kTeamGreen, kTenantLevel1A, 16, 10);
  HOUSE* far = Let(kTeamGreen, kTenantLevel1A, 22, 10);
  HOUSE* rival = Let(kTeamRed, kTenantLevel1A, 16, 16);
  for (HOUSE* o : {near, far, rival}) o->productCharges[kProductTrapdoor] = 5;
  // Overlay numbers run five to a row, so row 40 starts at 200. The near house shows 201, the
  // other two 200.
  Overlay(17, 11) = static_cast<uint16_t>(row * 5 + 1);
  Overlay(23, 11) = static_cast<uint16_t>(row * 5);
  Overlay(17, 17) = static_cast<uint16_t>(row * 5);
  near->intruders = 1;  // 1000 further
  h->flags2 |= 0x200000;
  OPPN* t = SpawnTenant(h, 1);
  ASSERT_NE(t, nullptr);
  // The far trapdoor lies on tile (23, 11), and at 16 units a tile that is (368, 176).
  EXPECT_EQ(t->xpos, 23 * 16);
  EXPECT_EQ(t->ypos, 11 * 16);
  EXPECT_EQ(t->sqf_inhouse, 0);
  EXPECT_EQ(Playing(SE_TrapdoorScript), 1);
  KillOppn(t);
  h->flags2 &= ~0x200000;
  OPPN* calm = SpawnTenant(h, 1);
  EXPECT_EQ(calm->sqf_inhouse, 1) << "no raid, no escape";
}

// An ordinary tenant leaves by tube. A cousin goes back to the headquarters unless the last
// argument of RemoveTenant is 1, which sends it to the tube as well.
TEST_F(TenantLivesTest, ALeavingTenantWalksToATubeOrACousinHome) {
  CHARACTERS[kCharTenantM].teamLimit = 10;
  CHARACTERS[kCharCousin].teamLimit = 10;
  HOUSE* hq = HQ(kTeamGreen, kHouseHomebase1, 20, 20);
  AddTube(4, 28, 0);
  struct Case {
    int32_t tenant, gone;
    ActRef list;
    HOUSE* dest;
  };
  for (const Case& c : {Case{kTenantLevel1A, 1, ListIntoTube, nullptr}, Case{kTenantCousinA, 0, ListGoIn, hq},
                        Case{kTenantCousinA, 1, ListIntoTube, nullptr}}) {
    SCOPED_TRACE(c.tenant);
    HOUSE* h = Let(kTeamGreen, c.tenant);
    OPPN* t = RemoveTenant(h, SeqRef{}, c.gone);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->subactionLoop, c.list);
    if (c.dest) {
      EXPECT_EQ(t->destSite.get(), c.dest);
    } else {
      // The target is the middle of the tube's tile: 4 * 16 + 8 = 72 across and 28 * 16 + 8 = 456
      // down.
      EXPECT_EQ(t->DestnX, 4 * 16 + 8);
      EXPECT_EQ(t->DestnY, 28 * 16 + 8);
    }
    // The link is cut from both ends, so the walker no longer refers to the house and the house
    // can take a new tenant while the old one is still on the map.
    EXPECT_EQ(t->owner.get(), nullptr);
    EXPECT_EQ(h->tenantOppn.get(), nullptr);
    EXPECT_EQ(h->tenantType, kTenantEmpty);
    EXPECT_NE(h->flags & kHouseAwaitingTenant, 0);
  }
  // With a script and nobody out, the script plays at the door instead.
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A, 2, 2);
  OPPN* anim = RemoveTenant(h, SeqEntryRef(SE_EmptyScript), 1);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->seq_start, SeqEntryRef(SE_EmptyScript));
  EXPECT_EQ(RemoveTenant(hq, SeqRef{}, 1), nullptr) << "a house that is not residential";
}

// AddTenant takes one cadet, creates the tenant inside the headquarters and sends it to the house.
// Bit 0x04000000 of flags2 stays clear during the walk and is set when EnterHouse receives the
// tenant.
TEST_F(TenantLivesTest, ANewTenantUsesACadetAndWalksFromTheHeadquarters) {
  CHARACTERS[kCharTenantM].teamLimit = 10;
  HOUSE* hq = HQ(kTeamGreen, kHouseHomebase1, 20, 20);
  HOUSE* h = Let(kTeamGreen, kTenantEmpty);
  TeamData[kTeamGreen].cadets[kCadetTenant1] = 2;
  AddTenant(h, kTenantLevel1A, 0);
  EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetTenant1], 1);
  OPPN* t = h->tenantOppn.get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->currSite.get(), hq);
  EXPECT_EQ(t->destSite.get(), h);
  EXPECT_EQ(t->subactionLoop, ListGoIn);
  EXPECT_EQ(h->flags2 & 0x04000000, 0);
  EXPECT_EQ(hq->presence[kTeamGreen], 1);
  // Home: the walk ends in the house, the character with it.
  t->currSite.set(h);
  EXPECT_EQ(EnterHouse(t, 0), 0);
  EXPECT_NE(h->flags2 & 0x04000000, 0);
  EXPECT_GE(h->crimeLevel, 50000);
  // A moving tenant or a cousin uses no cadet.
  AddTenant(h, kTenantLevel1A, 1);
  AddTenant(h, kTenantCousinA, 0);
  EXPECT_EQ(TeamData[kTeamGreen].cadets[kCadetTenant1], 1);
}

// A hold ends on the day holdUntil names, not the day after: it still stands on day 9 and is gone
// on day 10. Raids need a crimeLevel above 100000, and one call of HouseTimers marks a single
// house even when two qualify.
TEST_F(TenantLivesTest, TimersEndHoldsAndStartOneRaidADay) {
  HOUSE* held = Let(kTeamGreen, kTenantLevel1A, 2, 2);
  held->flags2 |= 0x200;
  held->holdUntil = 10;
  HOUSE* a = Let(kTeamGreen, kTenantLevel1A, 8, 2);
  HOUSE* b = Let(kTeamGreen, kTenantLevel1A, 14, 2);
  HQ(kTeamCouncil, kHouseTownHall, 20, 20);
  // This counts marked houses instead of naming one, so the test does not depend on which of the
  // two is raided first.
  auto raided = [&] { return ((a->flags2 & 0x200000) != 0) + ((b->flags2 & 0x200000) != 0); };
  a->crimeLevel = b->crimeLevel = 100001;
  GameTime = 9;
  HouseTimers();
  EXPECT_NE(held->flags2 & 0x200, 0);
  EXPECT_EQ(raided(), 1) << "one a day";
  GameTime = 10;
  HouseTimers();
  EXPECT_EQ(held->flags2 & 0x200, 0);
  EXPECT_EQ(held->holdUntil, 0);
  EXPECT_EQ(raided(), 2);
  HOUSE* c = Let(kTeamGreen, kTenantLevel1A, 2, 8);
  c->crimeLevel = 100000;
  HouseTimers();
  EXPECT_EQ(c->flags2 & 0x200000, 0) << "not above 100000";
}

// The result is a set of bits. An own worker outside gives 1, and one inside as well gives 3, so
// being inside adds 2.
TEST_F(TenantLivesTest, OccupancyTellsTheOwnersWorkersOutsideAndInside) {
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  auto worker = [&](int32_t team, bool inside) {
    OPPN* w = Worker(h, 10, inside);
    w->teamno = team;
    return w;
  };
  EXPECT_EQ(HouseOccupancy(h), 0);
  worker(kTeamRed, true);
  EXPECT_EQ(HouseOccupancy(h), 0) << "another team's";
  worker(kTeamGreen, false);
  EXPECT_EQ(HouseOccupancy(h), 1);
  worker(kTeamGreen, true);
  EXPECT_EQ(HouseOccupancy(h), 3);
}

// Indexes outside their tables must be turned away before they are used to look anything up.
// Several calls have no check after them, because returning normally is all that is asked of them.
TEST_F(TenantLivesTest, DamagedRecordsChangeNothing) {
  HOUSE* h = Let(kTeamGreen, kTenantLevel1A);
  h->tenantType = 99;
  const HOUSE before = *h;
  GameTime = 30;
  UpdateHouses();
  EXPECT_EQ(h->strength, before.strength);
  EXPECT_EQ(SpawnTenant(h, 0), nullptr);
  AddTenant(h, -3, 0);
  EXPECT_EQ(h->tenantType, 99);
  EXPECT_EQ(SetChildType(h, 4, -1), 0);
  // The tenant type is valid again from here on, so the later calls meet one bad value at a time.
  h->tenantType = kTenantLevel1A;
  AddCadet(kTeamGreen, 55, nullptr);
  AddCadet(9, kCadetWorkers, nullptr);
  UseHouseGadget(h, -1, 5);
  InstallDeliveredProduct(400, h->plotX, h->plotY);
  EXPECT_EQ(AvailableProducts(40, kTeamGreen), 0);
  OPPN* w = CreatePerson(kCharWorker, kTeamGreen, h->plotX - 1, h->plotY - 1);
  w->currSite.set(h);
  w->objcarried = 999;
  w->numcarried = 4;
  EXPECT_EQ(EnterHouse(w, 0), 1);
  // The load of unknown kind is dropped, so the worker does not go on carrying it.
  EXPECT_EQ(w->numcarried, 0);
  OPPN* d = CreatePerson(kCharDelivery, kTeamGreen, h->plotX - 1, h->plotY - 1);
  d->currSite.set(h);
  d->owner.set(Let(kTeamGreen, kTenantLevel1A, 20, 20));
  d->objcarried = kProductOven;
  d->numcarried = 1;
  d->activitycount = 5000;  // outside the ring
  EXPECT_EQ(EnterHouse(d, 0), 1);
  EXPECT_EQ(h->products[kProductOven], 0);
  OPPN* u = CreatePerson(kCharHoods, kTeamRed, h->plotX - 1, h->plotY - 1);
  u->currSite.set(h);
  u->owner.set(Let(kTeamRed, kTenantLevel1A, 20, 2));
  u->actioncode = 0xFE;
  EXPECT_EQ(EnterHouse(u, 0), 1);
  // A house whose owner, fence, block and kinds lie outside their tables goes through a month.
  HOUSE* bad = Let(kTeamGreen, kTenantLevel1A, 2, 20);
  bad->owner = 77;
  bad->fence = -4;
  bad->hblk = 900;
  bad->childKind = 42;
  bad->childTime = 1;
  bad->rent = 100;
  TENANTS[kTenantLevel1A].stressLimits[0] = 5000;
  TENANTS[kTenantLevel1A].stressLimits[1] = 5000;
  // These are 31 days in a row, so a rent cycle of thirty days comes round at least once while the
  // bad values are in place.
  Days(31, 61, [](int32_t) {});
  HouseTimers();
  UpdateTenantStress(bad);
  // The bad owner is left as it stands, neither corrected nor replaced.
  EXPECT_EQ(bad->owner, 77);
  OPPN* lost = CreatePerson(kCharWorker, kTeamGreen, 3, 21);
  lost->currSite.set(bad);
  EXPECT_EQ(EnterHouse(lost, 0), 1);
}

}  // namespace
}  // namespace citytest
