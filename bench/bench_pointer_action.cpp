// The order under the pointer, worked out every frame, and a selection box over the whole view:
// 480 persons on the character list, a fifth of them the player's.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/game_globals.h"
#include "platform/memory.h"
#include "screens/game_events.h"
#include "screens/map_click.h"
#include "screens/frame_display.h"
#include "screens/screen_state.h"
#include "world/map_view.h"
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

// A box over every person: the player's first forty are selected, the rest left alone; the
// selection is cleared between runs outside the timing.
void BM_BoxSelection(benchmark::State& state) {
  static std::vector<uint8_t> flags(64 * 64, 0x10);
  MapWidth = MapHeight = 64;
  MapFlags = flags.data();
  MyTeam = 1;
  FillCharacters();
  Xorigin = Yorigin = 0;
  for (auto _ : state) {
    DragBoxShown = 1;
    DragMinSize = 6;
    DragBoxRect[0] = -2000;
    DragBoxRect[1] = -2000;
    DragBoxRect[2] = 4000;
    DragBoxRect[3] = 4000;
    MapClick(0x0E000000 | 528);
    benchmark::DoNotOptimize(NumSelected);
    state.PauseTiming();
    state.counters["selected"] = NumSelected;
    for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get()) p->sqf_selected = 0;
    NumSelected = 0;
    CurrOppn = nullptr;
    state.ResumeTiming();
  }
  MapFlags = nullptr;
}
BENCHMARK(BM_BoxSelection);

}  // namespace
