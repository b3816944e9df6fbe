// A town for the police tests: two estates either side of a road, the police headquarters on
// the left (also the council's headquarters), two houses of team 1 on the right block, and the
// city calls the police need standing in for the city: tenants come out at the door, gadgets
// lose their charges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "behaviour/character_life.h"
#include "behaviour/police.h"
#include "city/game_state.h"
#include "tests/behaviour/mini_world.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace behaviourtest {

class PoliceTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    for (CharType& row : CHARACTERS)
      if (row.maxHtk <= 0) row.maxHtk = 60;
    LevelNo = 1;
    MyTeam = 1;
    spawned = escapes = 0;
    LifeCalls.spawnTenant = [](HOUSE* house, int32_t escape) -> OPPN* {
      int32_t x = 0, y = 0;
      GetDoorPoint(house, &x, &y);
      OPPN* tenant = LifeCalls.createOppn(house->owner, kCharTenantM, x, y);
      house->tenantOppn.set(tenant);
      tenant->owner.set(house);
      ++spawned;
      escapes += escape;
      return tenant;
    };
    // Inside, a person shows itself and signals once, as the city's houses have them do.
    enterHouse = CityCalls.enterHouse;
    CityCalls.enterHouse = [](OPPN* o, int32_t visit) {
      const int32_t stays = enterHouse ? enterHouse(o, visit) : 1;
      if (stays && o->sqf_inhouse) InitSeq(o, SeqEntryRef(SE_seqInHouseOther));
      return stays;
    };
    LifeCalls.useHouseGadget = [](HOUSE* house, int32_t product, int32_t charges) {
      uint8_t& left = house->productCharges[product];
      left = static_cast<uint8_t>(left > charges ? left - charges : 0);
    };
  }
  void TearDown() override {
    LevelNo = 0;
    MiniWorld::TearDown();
  }

  // The map and houses; the police list is empty.
  void Town() {
    std::vector<std::string> rows(16, "=-.........-==-.........-===");
    rows[0] = rows[15] = "============================";
    rows[1] = rows[14] = "=-----------==-----------===";
    rows[5][27] = 'x';
    Map(rows);
    AddBlock(1, 1, 11, 14);
    AddBlock(14, 1, 24, 14);
    station = AddHouse(0, kHousePolice, 2, 2, 10, 13);
    TeamData[0].hq.set(station);
    home = AddHouse(1, kHouseBrick, 15, 2, 23, 6);
    home->flags |= kHouseResidential | kHouseLet;
    other = AddHouse(1, kHouseBrick, 15, 8, 23, 13);
    TeamData[1].hq.set(other);
    UsePoliceList();
  }

  // Sub-steps until `done` holds, at most `ceiling`; whether it did.
  template <typename Done>
  bool RunUntil(Done done, int32_t ceiling = 8000) {
    for (int32_t i = 0; i < ceiling; ++i) {
      if (done()) return true;
      SubStep(1);
    }
    return done();
  }

  // An officer of police record 0 running its patrol list on from waypoint `from`.
  OPPN* Patroller(int32_t bx, int32_t by, int32_t from) {
    OPPN* officer = CreatePerson(kCharPolice, 0, bx, by);
    officer->policeindex = 0;
    PoliceList[0].officer.set(officer);
    StartTask(officer, 7, ListPatrol);
    officer->taskcount = from;
    return officer;
  }

  // Gives the record a route of four waypoints at the centres of the blocks `at`.
  static void Route(PoliceRecord& r, int32_t kind, const int32_t (&at)[4][2]) {
    r.routeKind = kind;
    r.routeLength = 4;
    for (int i = 0; i < 4; ++i) {
      r.routeX[i] = static_cast<uint16_t>(at[i][0] * 16 + 8);
      r.routeY[i] = static_cast<uint16_t>(at[i][1] * 16 + 8);
    }
  }

  // The living records of a character type, in list order.
  static std::vector<OPPN*> OfType(int32_t type) {
    std::vector<OPPN*> out;
    for (OPPN* r = OppnList->next.get(); r && r->next; r = r->next.get())
      if (r->id != 0 && r->oppntype == type && r->main_prg.tag == CNV_PRG_START + PRG_Intelligence_prg)
        out.push_back(r);
    return out;
  }
  static int32_t CountPrograms(ProgramRow row) {
    int32_t n = 0;
    for (OPPN* r = OppnList->next.get(); r && r->next; r = r->next.get())
      if (r->main_prg.tag == CNV_PRG_START + row && r->id != 0) ++n;
    return n;
  }

  HOUSE* station = nullptr;
  HOUSE* home = nullptr;
  HOUSE* other = nullptr;
  static inline int32_t (*enterHouse)(OPPN*, int32_t) = nullptr;
  static inline int32_t spawned = 0;
  static inline int32_t escapes = 0;
};

}  // namespace behaviourtest
