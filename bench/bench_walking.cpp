// Walking: one MoveTowardsDestn call on a town of roads, kerbs and lanes where every call makes a
// direction choice, and PickDestinationNear around a point on free ground. Items are calls.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "behaviour/house_places.h"
#include "behaviour/subactions.h"
#include "behaviour/walking.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"

namespace {

// MapFlags of a 64 x 64 town: a grid of road with kerb rings round 6 x 6 blocks of free ground,
// every fourth road a lane.
struct Town {
  std::vector<uint8_t> flags;
  Town() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = MapHeight = 64;
    flags.assign(64 * 64, 0x11);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        int bx = x % 10, by = y % 10;
        uint8_t& f = flags[static_cast<size_t>(y * 64 + x)];
        if (bx >= 2 && by >= 2) f = (bx == 2 || bx == 9 || by == 2 || by == 9) ? 0x12 : 0x14;
        else if ((x / 10) % 4 == 1 && bx < 2) f = 0x51;
      }
    MapFlags = flags.data();
  }
  ~Town() {
    MapFlags = nullptr;
    FreeOppnArea();
  }
};

void BM_MoveTowardsDestn(benchmark::State& state) {
  Town town;
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, 8, 8);
  p->movespeed = 1;
  p->intellicount = 0;  // a choice on every call
  p->subaction = satMoveRoad;
  p->direction = 5;
  int64_t walks = 0;
  for (auto _ : state) {
    if (((p->xpos >> 4) == (p->saDestX >> 4) && (p->ypos >> 4) == (p->saDestY >> 4)) ||
        (walks & 1023) == 0) {
      // A new far goal across the town.
      p->DestnX = p->saDestX = (walks % 2 ? 60 : 3) * 16 + 8;
      p->DestnY = p->saDestY = (walks % 3 ? 61 : 1) * 16 + 8;
    }
    ++walks;
    benchmark::DoNotOptimize(MoveTowardsDestn(p));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveTowardsDestn);

void BM_PickDestinationNear(benchmark::State& state) {
  Town town;
  OPPN* p = AllocOppn();
  AddOppn(&ProtoOppn, p, 8, 8);
  for (auto _ : state) {
    int32_t radius = 48;
    PickDestinationNear(p, nullptr, 25 * 16, 25 * 16, &radius, 1);
    benchmark::DoNotOptimize(p->DestnX);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickDestinationNear);

}  // namespace
