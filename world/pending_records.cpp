// Placeholder for the object records: the stand-in team store.
#include "world/objects.h"
#include "world/team_data.h"

namespace {
TeamRecord teamStore[kTeamRecords];
}  // namespace

// Start-up points TeamData at its own block; the store here serves until then.
TeamRecord* TeamData = teamStore;
