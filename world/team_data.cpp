#include "world/team_data.h"

int32_t TeamOrder[kTeamCount] = {0, 1, 2, 3, 4};
