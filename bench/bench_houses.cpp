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

namespace {

constexpr int32_t kHouses = 318;
constexpr int32_t kWorkers = 200;
constexpr int32_t kMapSide = 160;  // 18 x 18 plots of 8 x 8 tiles and a margin
constexpr int32_t kPlotSide = 8;

struct World {
  std::vector<uint8_t> flags;
  std::vector<uint16_t> spfx, tiles, brushes;
  std::vector<const uint16_t*> brushPointers;
  std::vector<HBlk> blocks;
  std::vector<HOUSE*> relaid;

  World() {
    AllocOppnArea();
    ResetOppnList();
    MapWidth = MapHeight = kMapSide;
    flags.assign(kMapSide * kMapSide, 0x14);
    spfx.assign(flags.size(), 0);
    tiles.assign(flags.size(), 0);
    MapFlags = flags.data();
    SpfxMap = spfx.data();
    MapTiles = tiles.data();
    for (uint16_t b = 0; b < kBrushSlots; ++b) brushes.insert(brushes.end(), {2, 2, b, b, b, b});
    for (size_t b = 0; b < kBrushSlots; ++b) brushPointers.push_back(brushes.data() + 6 * b);
    BrushPointers = brushPointers.data();
    Xorigin = 100000;  // no tile in the view
    blocks.assign(kMaxHBlks, HBlk{});
    blocks[0].rect = {0, 0, kMapSide - 1, kMapSide - 1};
    blocks[0].owner = -1;
    HBlkList = blocks.data();
    NumHBlks = 1;
    BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
    BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
    for (CharType& c : CHARACTERS)
      if (c.maxHtk == 0) c.maxHtk = 100;
    for (HouseType& h : HOUSES) {
      h.basePrice = 100000000;  // no site is finished during the run
      h.workPerTile = 1;
      h.materials[0] = 50;
    }
    for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
      TEAMS[team].Active = 1;
      TEAMS[team].Computer = team > kTeamRed;
    }
    TOOLS[kToolHands].workRate = 1;
    MyTeam = kTeamGreen;
    fBuildingLevel = 1;
    EmptyHousePool();
    StartHouseList();
  }
  ~World() {
    fBuildingLevel = 0;
    MapFlags = nullptr;
    SpfxMap = nullptr;
    MapTiles = nullptr;
    BrushPointers = nullptr;
    HBlkList = nullptr;
    EmptyHousePool();
    FreeOppnArea();
  }

  static HousePlot PlotAt(int32_t i, int32_t type) {
    HousePlot p{};
    p.type = type;
    p.facing = i % 4;
    p.x = 4 + (i % 18) * kPlotSide + kPlotSide - 1;
    p.y = 4 + (i / 18) * kPlotSide + kPlotSide - 1;
    p.marginX = p.marginY = 1;
    p.plotW1 = p.plotD1 = kPlotSide - 1;
    return p;
  }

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
    const HousePlot plot = World::PlotAt(placed, kHouseDiner1 + placed % 30);
    benchmark::DoNotOptimize(NewHouse(&plot, -1, 1 + placed % 4));
    ++placed;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewHouse);

}  // namespace
