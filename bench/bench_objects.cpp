// One full object pass (ProcessNME) with all 480 shared slots in use: with programs that do
// nothing, and with programs that move their record a little each pass, as walking persons do.
#include <benchmark/benchmark.h>

#include "platform/memory.h"
#include "platform/random.h"
#include "world/objects.h"

namespace {

int32_t JitterPrg(OPPN* rec) {
  rec->scrny += static_cast<int32_t>(SyncRandom(5)) - 2;
  return 0;
}

// The area with the two sentinels and 478 records spread over the map, in depth order.
void FillSharedPool(ProgramRow row) {
  if (!OppnArea)
    OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
  BufferID = 0;
  RndSeed = kRndSeedStart;
  ResetOppnList();
  OPPN* last = OppnList;
  while (OppnFreeCount > 0) {
    OPPN* rec = AllocOppn();
    int32_t i = static_cast<int32_t>(OppnSlot(rec));
    AddOppn(last, rec, (i % 40) * 48, i * 8);
    rec->main_prg.set(row);
    last = rec;
  }
  ProcessNME();  // into depth order
}

void BM_PassIdle(benchmark::State& state) {
  FillSharedPool(PRG_Dummy_prg);
  for (auto _ : state) {
    ProcessNME();
    benchmark::DoNotOptimize(OppnList->next.tag);
  }
}
BENCHMARK(BM_PassIdle);

void BM_PassMovers(benchmark::State& state) {
  ProgramEntry saved = ProgramTable[PRG_SimpleIcon_prg];
  ProgramTable[PRG_SimpleIcon_prg].program = JitterPrg;
  FillSharedPool(PRG_SimpleIcon_prg);
  for (auto _ : state) {
    ProcessNME();
    benchmark::DoNotOptimize(OppnList->next.tag);
  }
  ProgramTable[PRG_SimpleIcon_prg] = saved;
}
BENCHMARK(BM_PassMovers);

}  // namespace
