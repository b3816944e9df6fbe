// Placeholders for the object records: carried objects and the stand-in team store.
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace {
TeamRecord teamStore[kTeamRecords];
}  // namespace

// Start-up points TeamData at its own block; the store here serves until then.
TeamRecord* TeamData = teamStore;

// No object is made yet: the carrier only counts what it carries.
void CreateObjectOppn(OPPN* carrier, int32_t kind, int32_t count) {
  carrier->objcarried = kind;
  carrier->numcarried = count;
}
