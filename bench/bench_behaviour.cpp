// The person program: one object pass over 480 persons standing idle, and over 480 persons on a
// chain of quick subactions that runs within one call. Items are persons.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/subactions.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/step_counters.h"
#include "world/characters.h"
#include "world/objects.h"
#include "world/tasks.h"

namespace {

constexpr int kPersons = 478;  // the shared pool less its two list ends

struct World {
  std::vector<uint8_t> flags;
  World() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = 32;
    MapHeight = 32;
    flags.assign(32 * 32, 0x11);
    MapFlags = flags.data();
  }
  ~World() {
    MapFlags = nullptr;
    FreeOppnArea();
  }
  void AddPersons(ActRef list) {
    for (int i = 0; i < kPersons; ++i) {
      OPPN* p = AllocOppn();
      AddOppn(&ProtoOppn, p, (i % 32) * 16 + 8, (i / 32) * 16 + 8);
      p->main_prg.set(PRG_Intelligence_prg);
      p->oppntype = i % 6;
      p->teamno = 1 + i % 4;
      p->htk = 100;
      StartTask(p, 0, list);
    }
  }
};

void Pass(benchmark::State& state, World& world) {
  for (auto _ : state) {
    ++LoopCounter;
    ProcessNME();
  }
  benchmark::DoNotOptimize(OppnList);
  state.SetItemsProcessed(state.iterations() * kPersons);
  state.counters["ns_per_person"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kPersons),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  (void)world;
}

void BM_IdlePersons(benchmark::State& state) {
  World world;
  world.AddPersons(ListIdle);
  Pass(state, world);
}
BENCHMARK(BM_IdlePersons);

void BM_QuickSubactionChains(benchmark::State& state) {
  World world;
  // Six quick subactions and a jump back to the loop each call.
  static const uint32_t kChain[] = {satStartTime, satSetLoop, satFaceSite, satFaceTask, satSetLoop,
                                    satFaceSite,  satDummy,   satJump,     satSetLoop,  0};
  const uint32_t* sof = SofAct;
  const uint32_t* eof = EofAct;
  SofAct = kChain;
  EofAct = kChain + std::size(kChain);
  world.AddPersons(ActRef::At(0));
  Pass(state, world);
  SofAct = sof;
  EofAct = eof;
}
BENCHMARK(BM_QuickSubactionChains);

}  // namespace
