// Script tests and repairs: one CALLJ test of each kind on a let, damaged house with an owner
// object (items are calls), and one repair sub-step of a hundred fixers spread over twenty
// houses (items are fixers' sub-steps).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/hooks.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kHouses = 20;
constexpr int32_t kFixers = 100;

// A 40 x 40 map of free ground, with `count` complete houses of team 1 of 2 x 2 tiles in rows.
struct Street {
  std::vector<uint8_t> flags;
  std::vector<uint16_t> spfx;
  std::vector<HOUSE*> houses;
  explicit Street(int32_t count) {
    static const bool hooks = [] {
      InstallHooks();
      return true;
    }();
    benchmark::DoNotOptimize(hooks);
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = MapHeight = 40;
    flags.assign(40 * 40, 0x14);
    spfx.assign(40 * 40, 0);
    MapFlags = flags.data();
    SpfxMap = spfx.data();
    for (int32_t i = 0; i < count; ++i) {
      HOUSE* h = AllocHouse();
      LinkAfter(pHouseList, h);
      h->id = ++BufferID;
      h->owner = 1;
      h->type = kHouseBrick;
      h->state = kHouseComplete;
      h->flags = kHouseStanding | kHouseLet;
      h->plotX = 3 + 4 * (i % 8);
      h->plotY = 3 + 4 * (i / 8);
      h->plotW1 = h->plotD1 = 2;
      h->x = h->plotX - 1;
      h->y = h->plotY - 1;
      h->maxStrength = 10000;
      h->strength = 2000;
      h->hblk = -1;
      houses.push_back(h);
    }
  }
  ~Street() {
    MapFlags = nullptr;
    SpfxMap = nullptr;
    EmptyHousePool();
    FreeOppnArea();
  }
};

void BM_ScriptTest(benchmark::State& state) {
  const auto& row = SeqCallbacks[static_cast<size_t>(state.range(0))];
  state.SetLabel(row.name);
  Street street(1);
  HOUSE* h = street.houses[0];
  h->crimeLevel = 70000;
  h->saleDay = 1;
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, 2 * 16, 2 * 16);
  p->owner.set(h);
  p->currSite.set(h);
  constexpr SeqRef target = SeqRef::At(0x40);
  for (auto _ : state) {
    p->flags2 |= 0x2000;
    p->xadjust = 4;
    benchmark::DoNotOptimize(row.test(p, target));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptTest)->DenseRange(0, CB_SeqNoteLoudness);

void BM_RepairStepOfAHundredFixers(benchmark::State& state) {
  Street street(kHouses);
  RepairsPerDay = 10;
  RepairCostPerDay = 1;
  std::vector<OPPN*> fixers;
  for (int32_t i = 0; i < kFixers; ++i) {
    HOUSE* h = street.houses[static_cast<size_t>(i % kHouses)];
    OPPN* p = AllocOppn();
    AddOppn(&ProtoOppn, p, h->plotX * 16, h->plotY * 16);
    p->oppntype = kCharFixer;
    p->teamno = 1;
    p->tool = kToolFixerTool;
    p->htk = 50;
    p->currSite.set(h);
    p->sqf_inhouse = 1;
    ++h->insideByType[kCharFixer];
    fixers.push_back(p);
  }
  LoopCounter = 0;
  for (auto _ : state) {
    LoopCounter += 8;  // a repair sub-step each time
    for (OPPN* p : fixers) RepairPostStep(p);
    // Repaired houses are damaged again (twenty compares, in the timing).
    for (HOUSE* h : street.houses)
      if (h->strength >= h->maxStrength) h->strength = 2000;
    TeamData[1].cash = 1000000;
  }
  state.SetItemsProcessed(state.iterations() * kFixers);
}
BENCHMARK(BM_RepairStepOfAHundredFixers);

}  // namespace
