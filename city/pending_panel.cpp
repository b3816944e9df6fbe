// Placeholder for what the control panel uses of the complaints, until they land: no complaint
// is open.

#include "city/complaints.h"
#include "city/house_economy.h"
#include "world/houses.h"
#include "city/teams.h"
#include "world/team_data.h"

int32_t ComplaintCount = 0;
