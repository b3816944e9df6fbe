// The tenants: one game day of the house economy (decay, stress from the neighbours of one
// estate, leases, unrest, rent and children) over 318 let houses, and a worker settling into a
// house. Items are houses and arrivals.
#include <benchmark/benchmark.h>

#include "bench/house_world.h"
#include "city/entering.h"
#include "city/tenants.h"
#include "platform/balance_file.h"
#include "world/step_counters.h"

namespace {

using namespace benchcity;

struct Tenants : HouseWorld {
  std::vector<HOUSE*> houses;

  // Let houses of every tenant level on one estate, paying on different days; none decays,
  // none is left and no child is born during the run.
  void Build() {
    for (TenantType& t : TENANTS) {
      t.leaseLength = 0;
      t.rentRate = 90;
      t.rentCap = 100000;
      t.stressLimits[0] = 300;
      t.stressLimits[1] = 5000;
      t.quality = 10;
    }
    RentablePercentage = 100;
    DamageDevaluation = 50;
    DamageStrainPercentage = 10;
    PresenceStress = 5;
    for (int32_t i = 0; i < kHouses; ++i) {
      const HousePlot plot = PlotAt(i, kHouseDiner1 + 3 * (i % 10));
      HOUSE* h = NewHouse(&plot, -1, 1 + i % 4);
      FinishHouse(h);
      h->flags |= kHouseResidential;
      AddTenant(h, i % 10, 1);
      h->tenantSince = -(i % 30);
      h->rentShare = 10;
      h->stressParts[0] = 200 + i % 400;
      h->presence[1 + (i + 1) % 4] = 1;
      h->strength = h->maxStrength - i;
      SetChildType(h, TENANTS[static_cast<size_t>(i % 10)].childKinds[1], -1);
      h->childTime = 1000000;
      houses.push_back(h);
    }
    for (TeamRecord* t = TeamData; t < TeamData + kTeamRecords; ++t) t->cash = 100000000;
  }
};

void BM_UpdateHousesDay(benchmark::State& state) {
  Tenants world;
  world.Build();
  GameTime = 0;
  for (auto _ : state) {
    ++GameTime;
    UpdateHouses();
  }
  benchmark::DoNotOptimize(TeamData);
  state.SetItemsProcessed(state.iterations() * kHouses);
}
BENCHMARK(BM_UpdateHousesDay);

void BM_EnterHouse(benchmark::State& state) {
  Tenants world;
  world.Build();
  HOUSE* h = world.houses[5];
  OPPN* w = CreateOppn(h->owner, kCharWorker, h->plotX * 16, h->plotY * 16);
  w->currSite.set(h);
  for (auto _ : state) {
    w->sqf_inhouse = 0;
    benchmark::DoNotOptimize(EnterHouse(w, 0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnterHouse);

}  // namespace
