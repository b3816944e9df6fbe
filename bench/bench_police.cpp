// The police: one crime on a let house with every police record taken (the record walk for an
// officer posted there, and the beacon that finds no free record), and one patrol step of 32
// officers watching a block of 16 houses for high crime. Items are crimes and patrol steps.
#include <benchmark/benchmark.h>

#include <vector>

#include "behaviour/action_lists.h"
#include "behaviour/list_words.h"
#include "behaviour/police.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/tasks.h"

namespace {

constexpr int32_t kOfficers = kPoliceRecords;
constexpr int32_t kHouses = 16;

struct Town {
  std::vector<uint8_t> flags;
  std::vector<HBlk> blocks;
  std::vector<PoliceRecord> police;
  std::vector<OPPN*> officers;
  std::vector<HOUSE*> houses;
  Town() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    SofAct = BuiltInActionArea().data();
    EofAct = SofAct + BuiltInActionArea().size();
    MapWidth = MapHeight = 64;
    flags.assign(64 * 64, 0x14);
    MapFlags = flags.data();
    blocks.assign(kMaxHBlks, HBlk{});
    HBlkList = blocks.data();
    NumHBlks = 1;
    blocks[0].rect = {0, 0, 63, 63};
    // Sixteen houses along the block, their doors facing the four ways in turn.
    HOUSE* previous = nullptr;
    for (int32_t i = 0; i < kHouses; ++i) {
      HOUSE* h = AllocHouse();
      LinkAfter(pHouseList, h);
      h->id = i + 1;
      h->type = kHouseBrick;
      h->flags = kHouseStanding | kHouseResidential | kHouseLet;
      h->plotX = 4 + (i % 4) * 15;
      h->plotY = 4 + (i / 4) * 15;
      h->plotW1 = h->plotD1 = 3;
      h->x = h->plotX - 2;
      h->y = h->plotY - 1;
      h->doorX = h->plotX;
      h->doorY = h->plotY - 1;
      h->facing = i % 4;
      h->crimeLevel = 40000 + 4000 * i;
      if (previous) {
        h->prevInBlock.set(previous);
        previous->nextInBlock.set(h);
      } else {
        blocks[0].houses.set(h);
      }
      previous = h;
      houses.push_back(h);
    }
    previous->nextInBlock.set(houses.front());
    houses.front()->prevInBlock.set(previous);
    police.assign(kPoliceRecords, PoliceRecord{});
    PoliceList = police.data();
    for (int32_t i = 0; i < kOfficers; ++i) {
      OPPN* p = AllocOppn();
      AddOppn(&ProtoOppn, p, (i % 8) * 128 + 8, (i / 8) * 160 + 40);
      p->main_prg.set(PRG_Intelligence_prg);
      p->oppntype = kCharPolice;
      p->htk = 100;
      p->blkxpos = p->xpos >> 4;
      p->blkypos = p->ypos >> 4;
      StartTask(p, 7, ListPatrol);
      p->policeindex = i;
      PoliceRecord& r = police[static_cast<size_t>(i)];
      r.officer.set(p);
      r.routeKind = 2;
      r.hblk = 0;
      r.routeLength = 4;
      for (int k = 0; k < 4; ++k) {
        r.routeX[k] = static_cast<uint16_t>(((i + k * 5) % 64) * 16 + 8);
        r.routeY[k] = static_cast<uint16_t>(((i * 3 + k * 7) % 64) * 16 + 8);
      }
      officers.push_back(p);
    }
    // The last officer is posted on the house where the crimes happen.
    officers.back()->currSite.set(houses.back());
  }
  ~Town() {
    PoliceList = nullptr;
    HBlkList = nullptr;
    NumHBlks = 0;
    MapFlags = nullptr;
    EmptyHousePool();
    FreeOppnArea();
  }
};

void BM_AddPoliceResponseAllTaken(benchmark::State& state) {
  Town town;
  OPPN* criminal = AllocOppn();
  AddOppn(&ProtoOppn, criminal, 24, 24);
  criminal->currSite.set(town.houses.back());
  for (auto _ : state) {
    town.houses.back()->crimeLevel = 0;
    AddPoliceResponse(criminal);
  }
  benchmark::DoNotOptimize(PoliceResponse);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddPoliceResponseAllTaken);

void BM_PatrolStepOf32(benchmark::State& state) {
  Town town;
  const uint32_t after = ListIndex(ListPatrol) + 6;  // past satFirstPatrol .. satPatrol's code
  for (auto _ : state) {
    for (OPPN* p : town.officers) {
      p->subaction = satPatrol;
      p->subactionList = ListAt(after);
      SubactionCall call;
      SatPatrol(p, call);
    }
  }
  benchmark::DoNotOptimize(town.officers.front()->DestnX);
  state.SetItemsProcessed(state.iterations() * kOfficers);
}
BENCHMARK(BM_PatrolStepOf32);

}  // namespace
