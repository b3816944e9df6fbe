// The stand-in team store, until start-up allocates the team records.
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace {
TeamRecord teamStore[kTeamRecords];
}  // namespace

// Start-up points TeamData at its own block; the store here serves until then.
TeamRecord* TeamData = teamStore;
