// Placeholders for what the control panel uses of the team records, until those land: a house
// type's tenant level is its row's own.

#include "city/house_economy.h"
#include "world/houses.h"
#include "city/teams.h"
#include "world/team_data.h"

int32_t HouseTenantLevel(int32_t type) {
  if (type < 0 || type >= kHouseTypeCount) return 9;
  const int32_t level = HOUSES[static_cast<size_t>(type)].tenantLevel;
  return level >= 0 && level <= 4 ? level : 9;
}

int32_t TeamFigureWithBonus(int32_t product, int32_t team) {
  if (!TeamData || product < 0 || product >= kProductTypeCount || team < 0 || team >= kTeamRecords) return 0;
  return TeamData[team].productStock[product];
}
