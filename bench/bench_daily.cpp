// The daily checks: one game day of the ten events of the house and estate checks, complaints,
// abodes and elimination (4, 7 to 11, 13, 14, 17 and 19) over 318 let houses on 64 estates, whose
// objects fill the shared pool. Items are events.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/house_world.h"
#include "city/complaints.h"
#include "city/daily_checks.h"
#include "city/house_build.h"
#include "city/maps.h"
#include "city/names.h"
#include "city/people.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kHouses = 318;
constexpr int32_t kBlockSide = 26;  // 8 x 8 estates of 26 x 26 tiles
constexpr int32_t kBlocksAcross = 8;
constexpr int32_t kMapSide = kBlockSide * kBlocksAcross;
constexpr int32_t kPlotSide = 8;
constexpr int32_t kFarAway = 1000000000;  // a countdown that never runs out in the run

void (*const kEvents[])() = {Chk_HBlkWorkers,  Chk_WorkerFatigue, Chk_HBlkWorkers2, Chk_HseState,
                             Chk_HouseTenants, Chk_ZombieRising,  Chk_UndesAbodes,  Chk_EndGame,
                             Chk_SoldHouses,   Chk_Complaints};

struct World : benchcity::BenchCity {
  World() : BenchCity(kMapSide) {
    for (int32_t b = 0; b < kMaxHBlks; ++b) {
      const int32_t x0 = (b % kBlocksAcross) * kBlockSide, y0 = (b / kBlocksAcross) * kBlockSide;
      blocks[static_cast<size_t>(b)].rect = {x0, y0, x0 + kBlockSide - 1, y0 + kBlockSide - 1};
      blocks[static_cast<size_t>(b)].owner = -1;
    }
    NumHBlks = kMaxHBlks;
    fBuildingLevel = 1;
    EmptyHousePool();
    StartHouseList();
    Build();
    fBuildingLevel = 0;
  }

  // Houses nine to an estate, let, some upgrading. No house floods:
  // its spouts and bubbles would live on with no object pass to end them.
  void Build() {
    for (int32_t i = 0; i < kHouses; ++i) {
      const int32_t b = i % kMaxHBlks, slot = i / kMaxHBlks;
      const HBlkRect& r = blocks[static_cast<size_t>(b)].rect;
      HousePlot p{};
      p.type = kHouseDiner1;
      p.hblk = b;
      p.facing = i % 4;
      p.x = r.x0 + 1 + (slot % 3) * kPlotSide + kPlotSide - 1;
      p.y = r.y0 + 1 + (slot / 3) * kPlotSide + kPlotSide - 1;
      p.marginX = p.marginY = 1;
      p.plotW1 = p.plotD1 = kPlotSide - 1;
      HOUSE* h = NewHouse(&p, -1, 1 + i % 4);
      FinishHouse(h);
      h->flags |= kHouseLet | kHouseResidential;
      h->tenantType = kTenantLevel1A;
      h->countdown = kFarAway;
      h->tenantSince = 0;
      if (i % 11 == 0) h->state = 5;
    }
  }
};

void BM_DailyChecksOfADay(benchmark::State& state) {
  World world;
  GameTime = 1;
  for (auto _ : state) {
    for (void (*event)() : kEvents) event();
    ++GameTime;
  }
  benchmark::DoNotOptimize(TeamData);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kEvents)));
}
BENCHMARK(BM_DailyChecksOfADay);

}  // namespace
