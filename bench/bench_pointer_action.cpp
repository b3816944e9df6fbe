// The order under the pointer, worked out every frame: 480 persons on the character list, one
// armed person selected, the pointer on open ground among them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/game_globals.h"
#include "platform/memory.h"
#include "screens/game_events.h"
#include "screens/screen_state.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/selection.h"

namespace {

void FillCharacters() {
  if (!OppnArea)
    OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
  ResetOppnList();
  OPPN* tail = OppnList;
  while (tail->nextchar.get()) tail = tail->nextchar.get();
  while (OppnFreeCount > 0) {
    OPPN* rec = AllocOppn();
    const int32_t i = static_cast<int32_t>(OppnSlot(rec));
    AddOppn(&ProtoOppn, rec, (i % 24) * 40, (i / 24) * 40);
    rec->teamno = i % 5;
    rec->htk = 10;
    rec->flags |= 0x8000087u;
    OPPN* before = tail->prevchar.get();
    rec->nextchar.set(tail);
    rec->prevchar.set(before);
    before->nextchar.set(rec);
    tail->prevchar.set(rec);
  }
}

void BM_GetPointerAction(benchmark::State& state) {
  static std::vector<uint8_t> flags(64 * 64, 0x10);
  MapWidth = MapHeight = 64;
  MapFlags = flags.data();
  MyTeam = 1;
  FillCharacters();
  OPPN* chosen = OppnList->nextchar.get()->nextchar.get();
  chosen->teamno = MyTeam;
  chosen->sqf_selected = 1;
  NumSelected = 1;
  for (auto _ : state) {
    CurrFunction = 0;
    GetPointerAction();
    benchmark::DoNotOptimize(CurrFunction);
  }
  MapFlags = nullptr;
}
BENCHMARK(BM_GetPointerAction);

}  // namespace
