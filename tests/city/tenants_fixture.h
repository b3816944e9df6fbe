// Tenants under test: the houses' MiniWorld with the tenant, cadet and product rows and the
// balance values the tenant code reads set by each test and put back afterwards, and helpers
// for let houses, headquarters and game days.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "city/entering.h"
#include "city/tenants.h"
#include "tests/city/houses_fixture.h"
#include "world/messages.h"
#include "world/script_image.h"
#include "world/step_counters.h"

namespace citytest {

class TenantsTest : public HousesTest {
 protected:
  void SetUp() override {
    HousesTest::SetUp();
    savedTenants_ = TENANTS;
    savedCadets_ = CADETS;
    for (int32_t* g : kGlobals) saved_.push_back({g, *g});
    for (int32_t* g : kGlobals) *g = 0;
    Human(kTeamGreen);
    Computer(kTeamRed);
    for (HouseType& h : HOUSES) h.decay = h.decayCap = 0;
  }
  void TearDown() override {
    for (auto& [g, v] : saved_) *g = v;
    TENANTS = savedTenants_;
    CADETS = savedCadets_;
    HousesTest::TearDown();
  }

  // The town again for the next case of a table: the 32 x 32 ground in one block, nobody on it.
  void FreshTown() {
    ResetWorld();
    Map(std::vector<std::string>(32, std::string(32, '.')));
    block_ = AddBlock(0, 0, 31, 31);
  }
  // A complete residential house of `owner` let to `tenant` since day `since`, plot 4 x 4 tiles
  // with its corner at (x + 3, y + 3).
  HOUSE* Let(int32_t owner, int32_t tenant, int32_t x = 10, int32_t y = 10, int32_t since = 0) {
    HOUSE* h = AddHouse(owner, kType, x, y, x + 3, y + 3);
    h->flags |= kHouseResidential;
    h->tenantType = tenant;
    if (tenant < kTenantEmpty) h->flags |= kHouseLet;
    h->tenantSince = since;
    h->decayStart = since;
    h->childKind = kCadetRent;
    return h;
  }
  // A headquarters of the team at (x, y) .. (x + 5, y + 4), set as its hq.
  HOUSE* HQ(int32_t team, int32_t type, int32_t x, int32_t y) {
    HOUSE* h = AddHouse(team, type, x, y, x + 5, y + 4);
    h->flags |= kHouseHeadquarters;
    TeamData[team].hq.set(h);
    return h;
  }
  // Game days `from` to `to`, each with the day's house update; fn after each.
  template <typename Fn>
  static void Days(int32_t from, int32_t to, Fn fn) {
    for (int32_t day = from; day <= to; ++day) {
      GameTime = day;
      UpdateHouses();
      fn(day);
    }
  }
  // Pop-up messages kept for this machine with the text.
  static int Messages(int32_t text) {
    int n = 0;
    for (int32_t i = 0; i < kMessageRingSize; ++i) n += MessageRing[i].textId == text;
    return n;
  }
  // Objects of the main list playing the stream from its start.
  static int Playing(SeqEntry entry) {
    int n = 0;
    for (OPPN* rec : MainList()) n += rec->seq_start == SeqEntryRef(entry) && rec->id != 0;
    return n;
  }

 private:
  static inline int32_t* const kGlobals[] = {
      &DamageDevaluation, &RentablePercentage, &BirthSlowdownPC, &EuphoriaLossPerDay,
      &AttitudeLossPerDay, &FloodDamage, &TheftAmount, &TreeStressRelief, &DamageStrainPercentage,
      &BuildingSiteStress, &RestockingStress, &PresenceStress, &PicketStress, &IntimidateStress,
      &AnnoyEstateStress, &RepairsPerDay};
  std::vector<std::pair<int32_t*, int32_t>> saved_;
  decltype(TENANTS) savedTenants_;
  decltype(CADETS) savedCadets_;
};

}  // namespace citytest
