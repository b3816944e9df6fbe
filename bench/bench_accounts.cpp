// The team accounts: both daily checks on a day with every account due (the monthly, quarterly
// and yearly accounts of five teams, 318 houses, 32 manned police records), and making persons
// by type. Items are checks and persons.
#include <benchmark/benchmark.h>

#include <vector>

#include "behaviour/action_lists.h"
#include "city/names.h"
#include "city/people.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kHouses = 318;

// Fills the global game tables for one benchmark. Those globals point into the two vectors here,
// so only one World may live at a time and neither vector may be resized after its pointer is
// published.
struct World {
  std::vector<uint8_t> flags;
  std::vector<PoliceRecord> police;
  World() {
    AllocOppnArea();
    ResetOppnList();
    EmptyHousePool();
    StartHouseList();
    MapWidth = MapHeight = 64;
    flags.assign(64 * 64, 0x14);
    MapFlags = flags.data();
    BuildNameGroups(ForenameTable, kForenameGroups, NameGroupStart[0], kNameGroupEntries);
    BuildNameGroups(SurnameTable, kSurnameGroups, NameGroupStart[1], kNameGroupEntries);
    // The table is global and the destructor does not restore it, so a filled-in 100 stays for
    // later Worlds.
    for (CharType& c : CHARACTERS)
      if (c.maxHtk == 0) c.maxHtk = 100;
    for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
      TEAMS[team].Active = 1;
      TEAMS[team].Computer = team > kTeamRed;
    }
    MyTeam = kTeamGreen;
    for (int32_t i = 0; i < kHouses; ++i) {
      HOUSE* h = AllocHouse();
      LinkAfter(pHouseList, h);
      h->owner = i % 5;
      // Houses 0 to 4 become the headquarters, one per owner, and the rest cycle through 30
      // consecutive types. House 5 is turned into the police house further down.
      h->type = i < 5 ? (i == 0 ? kHouseTownHall : kHouseHomebase2) : kHouseDiner1 + i % 30;
      h->state = i % 7 == 0 ? 0 : kHouseComplete;
      h->flags = 0x82;
      // The product is reduced before the subtraction, so values stay within -1000 to 999: house
      // 200 gives 2600 % 2000 - 1000 = -400.
      h->stress = i * 13 % 2000 - 1000;
      h->x = h->plotX = 2 + i % 60;
      // Integer division comes first, giving a new row eight blocks down after every 60 houses.
      // The last house, 317, lands at x 19, y 42, inside the 64-block map.
      h->y = h->plotY = 2 + i / 60 * 8;
      h->doorX = h->x + 1;
      h->doorY = h->y;
      if (i < 5) TeamData[i].hq.set(h);
      if (i == 5) h->type = kHousePolice;
    }
    police.assign(kPoliceRecords, PoliceRecord{});
    PoliceList = police.data();
    for (int32_t i = 0; i < kPoliceRecords; ++i) {
      PoliceRecord& r = police[static_cast<size_t>(i)];
      r.team = 1 + i % 4;
      // Sixteen units make a block and the 8 centres the beacon in it, so record 3 stands at (56,
      // 648).
      r.beacon.set(CreateOppn(r.team, kCharBeacon, 16 * (i % 60) + 8, 16 * 40 + 8));
    }
    for (int32_t team = 0; team <= kTeamYellow; ++team) {
      TeamRecord& t = TeamData[team];
      t.cash = 150000 + team * 40000;
      t.loan = 20000;
      t.taxRates[0] = 50, t.taxRates[1] = 15, t.taxRates[2] = 100, t.taxRates[3] = 5;
      t.taxDueDay = 360;
      t.completeHouses = 50;
      t.estateArea = 900;
      for (int32_t r = 0; r < 3; ++r) t.yardWork[r] = 100;
    }
    GameTime = 720;  // a month, a quarter and a year end
    Chk_TeamAccounts();  // posts the officers
  }
  ~World() {
    // The vectors are freed after this body, so the globals must let go of their storage first.
    PoliceList = nullptr;
    MapFlags = nullptr;
    EmptyHousePool();
    FreeOppnArea();
  }
};

void BM_DailyChecksAllDue(benchmark::State& state) {
  World world;
  // The loop never advances GameTime itself; the day comes from the constructor.
  for (auto _ : state) {
    Chk_TeamAccounts();
    Chk_Resources();
  }
  benchmark::DoNotOptimize(TeamData);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DailyChecksAllDue);

void BM_CreateOppn(benchmark::State& state) {
  World world;
  int32_t made = 0, type = 0;
  for (auto _ : state) {
    // Refilling the pool is kept out of the timing. The teams' member lists are emptied with it,
    // since they would otherwise still refer to persons of the old pool.
    if (OppnFreeCount < 8) {
      state.PauseTiming();
      ResetOppnList();
      for (TeamRecord* t = TeamData; t < TeamData + kTeamRecords; ++t) t->members = {};
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(CreateOppn(1 + made % 4, type, 16 * (made % 60) + 8, 24));
    // Wraps before kCharBrazier, so that type is never made here.
    type = (type + 1) % kCharBrazier;
    ++made;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateOppn);

}  // namespace
