// The territory of 40 braziers of four teams on a 128 x 128 map, each team's ten round its
// headquarters: one update with every radius settled (limits and chaining, no rebuild), the
// growth from nothing to settled (an update and its rebuild per sub-step; items are sub-steps),
// and one rebuild of the grid.
#include <benchmark/benchmark.h>

#include <vector>

#include "behaviour/territory.h"
#include "platform/balance.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kSize = 128;
constexpr int32_t kTeams = 4;
constexpr int32_t kPerTeam = 10;
constexpr int32_t kCorner[kTeams][2] = {{24, 24}, {100, 24}, {24, 100}, {100, 100}};

struct Braziers {
  std::vector<uint8_t> control;
  std::vector<TeamRecord> teams;
  std::vector<OPPN*> all;
  Braziers() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = MapHeight = kSize;
    control.assign(static_cast<size_t>((kSize + 2 * kControlBorder) * (kSize + 2 * kControlBorder)), 0);
    ControlAreaMap = control.data();
    teams.assign(kTeamRecords, TeamRecord{});
    TeamData = teams.data();
    MapDirty = 1;  // no redraws: the benchmark has no screen
    for (int32_t t = 0; t < kTeams; ++t) {
      HOUSE* hq = AllocHouse();
      LinkAfter(pHouseList, hq);
      hq->id = t + 1;
      hq->owner = t + 1;
      hq->x = kCorner[t][0];
      hq->y = kCorner[t][1];
      TeamData[t + 1].hq.set(hq);
      // A ring of ten round the headquarters, 6 to 16 blocks out: the outer ones chain.
      for (int32_t i = 0; i < kPerTeam; ++i) {
        OPPN* b = AllocOppn();
        AddOppn(&ProtoOppn, b, 0, 0);
        b->oppntype = kCharBrazier;
        b->teamno = t + 1;
        b->htk = 20;
        b->xpos = (kCorner[t][0] - 8 + (i % 5) * 5) * 16;
        b->ypos = (kCorner[t][1] - 8 + (i / 5) * 12) * 16;
        LinkAtListHead(b, &OPPN::nextbrazier, &OPPN::prevbrazier);
        all.push_back(b);
      }
    }
    Restart();
  }
  void Restart() {
    for (OPPN* b : all) {
      b->taskcount = 0;
      b->experience = kMaxTerritoryRadius;
    }
  }
  // Updates until no radius changes; the sub-steps it took.
  int32_t Settle() {
    int32_t steps = 0;
    for (bool changed = true; changed && steps < 100; ++steps) {
      std::vector<int32_t> before;
      for (const OPPN* b : all) before.push_back(b->taskcount);
      UpdateTerritory();
      changed = false;
      for (size_t i = 0; i < all.size(); ++i) changed |= all[i]->taskcount != before[i];
    }
    return steps;
  }
  ~Braziers() {
    ControlAreaMap = nullptr;
    TeamData = nullptr;
    MapWidth = MapHeight = 0;
    EmptyHousePool();
    FreeOppnArea();
  }
};

void BM_UpdateTerritorySteady(benchmark::State& state) {
  Braziers town;
  town.Settle();
  for (auto _ : state) UpdateTerritory();
  benchmark::DoNotOptimize(ControlAreaMap[0]);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateTerritorySteady);

void BM_UpdateTerritoryGrowing(benchmark::State& state) {
  Braziers town;
  int64_t steps = 0;
  for (auto _ : state) {
    town.Restart();
    steps += town.Settle();
  }
  benchmark::DoNotOptimize(ControlAreaMap[0]);
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_UpdateTerritoryGrowing);

void BM_BuildTerritory(benchmark::State& state) {
  Braziers town;
  town.Settle();
  for (auto _ : state) BuildTerritory();
  benchmark::DoNotOptimize(ControlAreaMap[0]);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildTerritory);

}  // namespace
