// Placeholders for the city simulation that the game step calls, until the city issues land: the
// team records' store, the game-state reset and every housekeeping event of the city, each doing
// nothing.
#include <cstring>

#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/daily_checks.h"
#include "city/game_state.h"
#include "city/teams.h"
#include "world/houses.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "world/team_data.h"
#include "city/tenants.h"
#include "world/flags.h"
#include "world/step_counters.h"

void ResetGameState(int32_t) {
  // Start-up points TeamData at its own block; the store here serves until then.
  if (TeamData) std::memset(TeamData, 0, kTeamRecords * sizeof(TeamRecord));
  EmptyHousePool();
  std::memset(Flags, 0, sizeof Flags);
  GameTime = 0;
  MissionStartSaved = RestorePending ? 1 : 0;
  SelectLevelTables();
}

void UpdateHouses() {}
void Chk_HBlkWorkers() {}
void Chk_WorkerFatigue() {}
void Chk_HBlkWorkers2() {}
void Chk_HseState() {}
void Chk_HouseTenants() {}
void Chk_ZombieRising() {}
void HouseTimers() {}
void Chk_UndesAbodes() {}
void Chk_EndGame() {}
void RunAI() {}
void Chk_SoldHouses() {}
void Chk_Complaints() {}
