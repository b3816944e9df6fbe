// The script interpreter running many objects: one pass of both channels over all 478 free
// shared slots, on the built-in streams persons run most (standing, walking, recoiling with a
// knock-back), and the check of the whole built-in image.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/memory.h"
#include "platform/random.h"
#include "world/objects.h"
#include "world/script_check.h"
#include "world/script_image.h"
#include "world/scripts.h"

namespace {

std::vector<OPPN*> FillWithPersons() {
  if (!OppnArea)
    OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
  BufferID = 0;
  RndSeed = kRndSeedStart;
  RndSeed2 = kRndSeed2Start;
  ResetOppnList();
  std::vector<OPPN*> recs;
  while (OppnFreeCount > 0) {
    OPPN* rec = AllocOppn();
    int32_t i = static_cast<int32_t>(recs.size());
    AddOppn(&ProtoOppn, rec, (i % 40) * 48, i * 8);
    rec->oppntype = i % 6;
    rec->direction = i % 4;
    recs.push_back(rec);
  }
  return recs;
}

void RunPass(const std::vector<OPPN*>& recs) {
  for (OPPN* rec : recs) {
    RunMov(rec);
    RunSeq(rec);
  }
}

void BM_StandingAndWalking(benchmark::State& state) {
  std::vector<OPPN*> recs = FillWithPersons();
  for (size_t i = 0; i < recs.size(); ++i) {
    if (i % 2) recs[i]->flags |= OF_FASTSPEED;
    SetAction(recs[i], i % 2 ? actRun : actWalk);
  }
  for (auto _ : state) {
    RunPass(recs);
    benchmark::DoNotOptimize(recs.front()->gfx);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recs.size()));
}
BENCHMARK(BM_StandingAndWalking);

void BM_RecoilingWithKnockBack(benchmark::State& state) {
  std::vector<OPPN*> recs = FillWithPersons();
  int64_t pass = 0;
  for (auto _ : state) {
    // Every 16 passes each person is hit again.
    if (pass++ % 16 == 0)
      for (size_t i = 0; i < recs.size(); ++i) {
        SetAction(recs[i], actRecoil);
        SetMov(recs[i], KnockBackSeqOf(static_cast<int32_t>(i % 10)));
      }
    RunPass(recs);
    benchmark::DoNotOptimize(recs.front()->xpos);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recs.size()));
}
BENCHMARK(BM_RecoilingWithKnockBack);

void BM_CheckBuiltInImage(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> errors = CheckSeqImage(BuiltInSeqImage());
    benchmark::DoNotOptimize(errors.data());
  }
}
BENCHMARK(BM_CheckBuiltInImage)->Unit(benchmark::kMillisecond);

}  // namespace
