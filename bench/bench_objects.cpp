// One full object pass (ProcessNME) with all 480 shared slots in use: with programs that do
// nothing, with programs that move their record a little each pass, as walking persons do, and
// with the effect programs tied to what they belong to.
#include <benchmark/benchmark.h>

#include "platform/memory.h"
#include "platform/random.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/script_image.h"
#include "world/scripts.h"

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

// 478 effects in eight kinds: icons that stand as the parents of flashes, carried objects and
// cages; flames and spouts of one house; paused helicopters, each with its rope.
void BM_PassEffects(benchmark::State& state) {
  FillSharedPool(PRG_SimpleIcon_prg);
  EmptyHousePool();
  StartHouseList();
  HOUSE* house = AllocHouse();
  LinkAfter(pHouseList, house);
  house->id = 1;
  house->state = 3;
  house->flags = kHouseFlooded;
  const SeqRef loop = SeqEntryRef(SE_seqCarriedObject);
  const ProgramRow kinds[] = {PRG_SimpleIcon_prg, PRG_Shrapnel_prg, PRG_Object_prg,
                              PRG_Cage_prg,       PRG_Flames_prg,   PRG_AnimHseObj_prg,
                              PRG_Zeppelin_prg,   PRG_Winch_prg};
  OPPN* parent = nullptr;
  OPPN* heli = nullptr;
  int n = 0;
  for (OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get(), ++n) {
    const ProgramRow kind = kinds[n % 8];
    rec->main_prg.set(kind);
    InitSeq(rec, kind == PRG_Flames_prg ? SeqEntryRef(SE_seqFlames) : loop);
    rec->destOppn.set(kind == PRG_Winch_prg ? heli : parent);
    rec->owner.set(house);
    rec->destSite.set(house);
    if (kind == PRG_SimpleIcon_prg) {
      rec->oppntype = 0;
      rec->numcarried = 1;
      parent = rec;
    } else if (kind == PRG_Zeppelin_prg) {
      rec->task = 24;  // pausing
      rec->subcount = -1 << 30;
      rec->taskcount = 50;
      rec->destOppn = OppnRef{0};
      heli = rec;
    }
  }
  for (auto _ : state) {
    ProcessNME();
    benchmark::DoNotOptimize(OppnList->next.tag);
  }
  state.SetItemsProcessed(state.iterations() * n);
  EmptyHousePool();
}
BENCHMARK(BM_PassEffects);

}  // namespace
