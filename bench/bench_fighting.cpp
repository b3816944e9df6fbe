// Fighting: one HIT of ten attackers taking turns on one victim (items are blows), and one object
// pass of a town whose four teams start with the balance file's starting characters at their
// headquarters (items are passes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "host/paths.h"
#include "platform/balance.h"
#include "platform/settings.h"
#include "tools/gen_settings.h"
#include "world/fighting.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

// Each benchmark first needs ReadBalance to succeed, then builds a Town, which sets up the object
// area, the house pool and the map globals and undoes this when it goes out of scope. Objects are
// taken from the pool only after that, so a Town must be alive for as long as its records are
// used. No game loop runs here: the timed loops advance LoopCounter themselves.
constexpr int kAttackers = 10;

// The balance file of the default game folder, read once.
bool ReadBalance() {
  // The static keeps the outcome of a failed read as well, so a second benchmark skips at once
  // instead of trying again.
  static const bool ok = [] {
    host::SetGameFolder(KV_GAME_DIR);
    std::string why;
    const bool read = tools::RunGameReader(
        [] {
          tools::OpenDataContainer();
          ReadSettings();
        },
        why);
    tools::CloseDataContainer();
    return read;
  }();
  return ok;
}

// A 48 x 48 town: road all round and between four 20 x 20 blocks of free ground, each with a
// team's headquarters.
struct Town {
  // MapFlags and ControlAreaMap point into these vectors, so neither may be resized while the Town
  // lives.
  std::vector<uint8_t> flags;
  std::vector<uint8_t> control;
  Town() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = MapHeight = 48;
    flags.assign(48 * 48, 0x11);
    // Remainders 2 to 21 give the 20 tiles of a block, with 0x12 on its outermost ring and 0x14
    // inside. Columns 22 to 25 stay 0x11, a road four tiles wide, while the road along the map's
    // edge is two wide.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if (x % 24 >= 2 && x % 24 <= 21 && y % 24 >= 2 && y % 24 <= 21)
          flags[static_cast<size_t>(y * 48 + x)] = (x % 24 == 2 || x % 24 == 21 || y % 24 == 2 ||
                                                    y % 24 == 21)
                                                       ? 0x12
                                                       : 0x14;
    MapFlags = flags.data();
    control.assign(static_cast<size_t>((48 + 2 * kControlBorder) * (48 + 2 * kControlBorder)), 0);
    ControlAreaMap = control.data();
  }
  ~Town() {
    // The globals are cleared because the vectors they point into die with the Town.
    MapFlags = nullptr;
    ControlAreaMap = nullptr;
    EmptyHousePool();
    FreeOppnArea();
  }
  // A complete headquarters of `team` whose plot spans tiles (x0, y0) .. (x0 + 9, y0 + 9).
  static void Headquarters(int32_t team, int32_t x0, int32_t y0) {
    HOUSE* house = AllocHouse();
    LinkAfter(pHouseList, house);
    house->id = ++BufferID;
    house->owner = team;
    house->type = kHouseHomebase1;
    house->state = kHouseComplete;
    house->flags = HOUSES[kHouseHomebase1].flags | kHouseStanding;
    // The plot is anchored at its far corner, and its sizes are stored less one: with x0 = 4,
    // plotX is 13 and the plot runs back 9 tiles to 4.
    house->plotX = x0 + 9;
    house->plotY = y0 + 9;
    house->plotW1 = house->plotD1 = 9;
    house->x = x0 + 6;
    house->y = y0 + 6;
    house->doorX = x0 + 9;
    house->doorY = y0 + 4;
    house->strength = house->maxStrength = 10000;
    house->hblk = -1;
    TeamData[team].hq.set(house);
  }
};

void BM_HitTenAttackers(benchmark::State& state) {
  if (!ReadBalance()) {
    state.SkipWithError("the balance file cannot be read");
    return;
  }
  Town town;
  OPPN* victim = AllocOppn();
  AddOppn(&ProtoOppn, victim, 24 * 16, 1 * 16);
  LinkAtListHead(victim, &OPPN::nextchar, &OPPN::prevchar);
  victim->oppntype = kCharWorker;
  victim->teamno = 2;
  victim->flags = OF_CANBEHIT | OF_NEVERFLEES;
  victim->force = 10;
  std::vector<OPPN*> attackers;
  // At 16 units a tile the attackers stand on tiles 20 to 29 of row 1, around the victim on tile
  // 24.
  for (int i = 0; i < kAttackers; ++i) {
    OPPN* a = AllocOppn();
    AddOppn(&ProtoOppn, a, (20 + i) * 16, 1 * 16);
    LinkAtListHead(a, &OPPN::nextchar, &OPPN::prevchar);
    a->oppntype = kCharGangster;
    a->teamno = 1;
    a->force = 5;
    a->tool = kToolGKnife;
    // HitDestOppn is given only the attacker, so its target must be set here first.
    SetDestOppn(a, victim);
    attackers.push_back(a);
  }
  int64_t n = 0;
  for (auto _ : state) {
    ++LoopCounter;
    OPPN* a = attackers[static_cast<size_t>(n++ % kAttackers)];
    // Both values are put back before each blow, so losses cannot add up over the iterations.
    a->htk = 100;
    victim->htk = 1000000;
    HitDestOppn(a);
    benchmark::DoNotOptimize(victim->htk);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitTenAttackers);

void BM_PassWithStartingCharacters(benchmark::State& state) {
  if (!ReadBalance()) {
    state.SkipWithError("the balance file cannot be read");
    return;
  }
  Town town;
  // Each plot starts two tiles inside its block: 28 to 37 lies within the block of tiles 26 to 45.
  const int32_t corners[4][2] = {{4, 4}, {28, 4}, {4, 28}, {28, 28}};
  for (int32_t team = 1; team <= 4; ++team) {
    TEAMS[static_cast<size_t>(team)].Active = 1;
    Town::Headquarters(team, corners[team - 1][0], corners[team - 1][1]);
  }
  CreateStartingChars();
  int32_t persons = 0;
  // The walk starts behind the list head and stops at the record without a successor, so neither
  // end is counted.
  for (OPPN* r = OppnList->nextchar.get(); r && r->nextchar; r = r->nextchar.get()) ++persons;
  for (auto _ : state) {
    ++LoopCounter;
    // Game time moves on once in twenty passes; LoopCounter is not reset, so the first change
    // depends on its value at entry.
    if (LoopCounter % 20 == 0) ++GameTime;
    ProcessNME();
  }
  benchmark::DoNotOptimize(OppnList);
  state.counters["persons"] = persons;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PassWithStartingCharacters);

}  // namespace
