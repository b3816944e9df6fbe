#include "city/teams.h"

// No screen shows team statistics yet, so there is nothing to recompute.
void TeamStatistics() {}
