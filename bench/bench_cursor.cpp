// The map cursor's evaluation of one game step: the snap marker's search among a full pool of
// 480 records, and the house plot's first stage where nothing fits (the candidate and the three
// rings all tried, each over the whole plot).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "world/cursor.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/selection.h"

namespace {

constexpr int32_t kSide = 64;

struct Scene {
  std::vector<uint8_t> flags = std::vector<uint8_t>(kSide * kSide, 0x14);
  std::vector<uint16_t> overlay = std::vector<uint16_t>(kSide * kSide, 0);
  std::vector<HBlk> blocks = std::vector<HBlk>(1);
  MouseObject mouse{};
  OPPN cursor{};

  Scene() {
    MapWidth = MapHeight = kSide;
    MapFlags = flags.data();
    SpfxMap = overlay.data();
    blocks[0].rect = {0, 0, kSide - 1, kSide - 1};
    HBlkList = blocks.data();
    NumHBlks = 1;
    Mouse = &mouse;
    mouse.overId = kMapViewButton;
    // The pointer over map point (500, 500).
    Xorigin = Yorigin = 0;
    mouse.overX = 0;
    mouse.overY = 500 - 8;
    GameWindowMode = 1;
    if (!OppnArea) OppnArea = static_cast<OppnAreaBlock*>(MemAlloc(sizeof(OppnAreaBlock), "oppn buffers"));
    ResetOppnList();
    if (!pHouseList) StartHouseList();
  }
  ~Scene() {
    MapFlags = nullptr;
    SpfxMap = nullptr;
    HBlkList = nullptr;
    NumHBlks = 0;
    Mouse = nullptr;
  }
};

// Every shared slot taken, spread over the map, none near enough to snap to but the last.
void BM_CursorSnapAmong480(benchmark::State& state) {
  Scene scene;
  MyTeam = 1;
  OPPN* last = nullptr;
  OPPN* tail = OppnList;
  while (tail->nextchar.get()) tail = tail->nextchar.get();
  while (OppnFreeCount > 0) {
    OPPN* rec = AllocOppn();
    const int32_t i = static_cast<int32_t>(OppnSlot(rec));
    AddOppn(&ProtoOppn, rec, (i % 24) * 40, (i / 24) * 40 + 520);
    rec->flags |= 0x1 | 0x4;
    rec->teamno = 2;
    // On the character list too, before its tail.
    OPPN* before = tail->prevchar.get();
    rec->nextchar.set(tail);
    rec->prevchar.set(before);
    before->nextchar.set(rec);
    tail->prevchar.set(rec);
    last = rec;
  }
  last->xpos = last->ypos = 510;
  int64_t snapped = 0;
  CurrFunction = static_cast<int32_t>(state.range(0));
  CursorMapView = kCursorViewOrders;
  for (auto _ : state) {
    scene.cursor.gfx = 1;
    EvaluateCursor(&scene.cursor);
    snapped += scene.cursor.gfx != 0;
  }
  state.counters["snapped"] = static_cast<double>(snapped);
  ResetOppnList();
}
// Function 0 walks the main list, function 2 the character list.
BENCHMARK(BM_CursorSnapAmong480)->Arg(0)->Arg(2);

// Stage 0 where nothing fits: the pointer at block (31, 31), the candidate (33, 33) and every
// corner of the three rings on the blocked square (30..36, 30..36), which lies at the far end of
// each plot's rectangle, so every test reads most of its plot first.
void BM_CursorHousePlotNoFit(benchmark::State& state) {
  Scene scene;
  for (int32_t y = 30; y <= 36; ++y)
    for (int32_t x = 30; x <= 36; ++x) scene.flags[static_cast<size_t>(y * kSide + x)] = 0x0C;
  HouseType& t = HOUSES[kHouseHotel1];
  const HouseType kept = t;
  t.flags |= kHouseBuyable;
  CurrFunction = 3;
  CursorMapView = kCursorViewEstateAgent;
  CursorPlot = {};
  CursorPlot.type = kHouseHotel1;
  int64_t valid = 0;
  for (auto _ : state) {
    CursorPlot.stage = 0;
    EvaluateCursor(&scene.cursor);
    valid += CursorPlot.onSite;
  }
  state.counters["valid"] = static_cast<double>(valid);
  t = kept;
}
BENCHMARK(BM_CursorHousePlotNoFit);

}  // namespace
