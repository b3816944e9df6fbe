// The houses: one game day of the house events (construction, yards and factories, and the two
// passes that lay finished plots) over 318 houses with 200 workers, and placing a building site.
// Items are house events and sites.
#include <benchmark/benchmark.h>

#include <vector>

#include "city/construction.h"
#include "city/house_build.h"
#include "city/maps.h"
#include "city/names.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"
#include "bench/house_world.h"

namespace {

using namespace benchcity;

struct World : benchcity::HouseWorld {
  // Sites, houses whose plots are laid again, yards, factories and upgrade works, with the
  // workers spread over them, outside at sites and upgrades, inside at yards and factories.
  void Build() {
    std::vector<OPPN*> workers;
    for (int32_t i = 0; i < kWorkers; ++i)
      workers.push_back(CreateOppn(1 + i % 4, kCharWorker, 8 + 16 * (i % 150), 8));
    std::vector<HOUSE*> houses;
    for (int32_t i = 0; i < kHouses; ++i) {
      const int32_t kind = i % 5;
      const int32_t type = kind == 2 ? kHouseCement : kind == 3 ? kHouseGadget : kHouseDiner1 + 3 * (i % 10);
      const HousePlot plot = PlotAt(i, type);
      HOUSE* h = NewHouse(&plot, -1, 1 + i % 4);
      if (kind != 0) FinishHouse(h);
      if (kind == 1) relaid.push_back(h);
      if (kind == 4) h->state = 5;
      houses.push_back(h);
    }
    for (int32_t i = 0; i < kWorkers; ++i) {
      HOUSE* h = houses[static_cast<size_t>(i * 7 % kHouses)];
      OPPN* w = workers[static_cast<size_t>(i)];
      w->teamno = h->owner;
      w->currSite.set(h);
      w->experience = 20 + i % 30;
      w->sqf_inhouse = h->state == kHouseComplete ? 1 : 0;
    }
    for (TeamRecord* t = TeamData; t < TeamData + kTeamRecords; ++t) {
      t->stock[0] = 1000000;
      t->capacity[0] = 2000000;
      t->manufactureCount = 0;
    }
  }
};

void BM_HouseEventsOfADay(benchmark::State& state) {
  World world;
  world.Build();
  for (auto _ : state) {
    for (HOUSE* h : world.relaid) h->tilesLaid = 0;
    UpgradeHouses();
    WorkInHouses();
    BuildHouseTiles();
    BuildHouseTiles();
  }
  benchmark::DoNotOptimize(TeamData);
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_HouseEventsOfADay);

void BM_NewHouse(benchmark::State& state) {
  World world;
  int32_t placed = 0;
  for (auto _ : state) {
    if (placed == kHouses) {
      state.PauseTiming();
      EmptyHousePool();
      StartHouseList();
      ResetOppnList();
      for (TeamRecord* t = TeamData; t < TeamData + kTeamRecords; ++t) *t = TeamRecord{};
      GameData = {};
      world.blocks[0].houses = {};
      placed = 0;
      state.ResumeTiming();
    }
    const HousePlot plot = benchcity::HouseWorld::PlotAt(placed, kHouseDiner1 + placed % 30);
    benchmark::DoNotOptimize(NewHouse(&plot, -1, 1 + placed % 4));
    ++placed;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewHouse);

}  // namespace
