// The rows of the housekeeping-event table, in the order of the game day.
#include "behaviour/start_triggers.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/daily_checks.h"
#include "city/construction.h"
#include "city/teams.h"
#include "world/houses.h"
#include "world/team_data.h"
#include "city/tenants.h"
#include "game/housekeeping_events.h"
#include "game/missions.h"

// Lists the work of the game day as constant rows, one routine for each sub-step, so moving a row
// changes when in the day its work is done. Row 11 alone has a second callback, a lambda that
// reads MissionStartTime when it is called, not when the table is built. BuildHouseTiles stands at
// both 5 and 15, so one routine may hold more than one sub-step.
constexpr HousekeepingEvent HousekeepingEvents[kHousekeepingEvents] = {
    {0, "UpdateHouses", UpdateHouses, nullptr},
    {1, "UpgradeHouses", UpgradeHouses, nullptr},
    {2, "WorkInHouses", WorkInHouses, nullptr},
    {3, "Chk_TeamAccounts", Chk_TeamAccounts, nullptr},
    {4, "Chk_HBlkWorkers", Chk_HBlkWorkers, nullptr},
    {5, "BuildHouseTiles", BuildHouseTiles, nullptr},
    {6, "Chk_Resources", Chk_Resources, nullptr},
    {7, "Chk_WorkerFatigue", Chk_WorkerFatigue, nullptr},
    {8, "Chk_HBlkWorkers2", Chk_HBlkWorkers2, nullptr},
    {9, "Chk_HseState", Chk_HseState, nullptr},
    {10, "Chk_HouseTenants", Chk_HouseTenants, nullptr},
    {11, "Chk_ZombieRising", Chk_ZombieRising, [] { RunStartTriggers(MissionStartTime); }},
    {12, "HouseTimers", HouseTimers, nullptr},
    {13, "Chk_UndesAbodes", Chk_UndesAbodes, nullptr},
    {14, "Chk_EndGame", Chk_EndGame, nullptr},
    {15, "BuildHouseTiles", BuildHouseTiles, nullptr},
    {16, "RunAI", RunAI, nullptr},
    {17, "Chk_SoldHouses", Chk_SoldHouses, nullptr},
    {18, "MissionEvents", MissionEvents, nullptr},
    {19, "Chk_Complaints", Chk_Complaints, nullptr},
};

static_assert([] {
  // A row left out would leave a zero-filled one at the end, whose event 0 differs from its index,
  // and the build stops.
  for (int32_t i = 0; i < kHousekeepingEvents; ++i)
    if (HousekeepingEvents[i].event != i) return false;
  return true;
}(), "one row per sub-step of the day, in order");
