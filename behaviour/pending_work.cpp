// Placeholders for the work, carrying and household subactions, until they are built: each handler
// reports its call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/subaction_handlers.h"

// Work, carrying and household handlers share one body, a call to PendingSubaction with the person
// and call they were given. No object changes hands and no house is altered in this file.
// RepairPostStep is the one function that bypasses that route and reports through NotePending
// alone.
void SatBuild(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDoneRoad(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRepairHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSuccess(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatCollectPerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
// No flag is written in this body, nor in SatClrHFlags, so running one after the other sets and
// clears nothing here.
void SatSetHFlags(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatClrHFlags(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRemoveObject(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatHidePerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDeliverObject(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFindWaste(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRemoveWaste(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatMoreWaste(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatPickup(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDropObject(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDropMe(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// Gets a person but no SubactionCall, so it has no call to end or hold; it only reports.
void RepairPostStep(OPPN* p) { NotePending("RepairPostStep", p); }
