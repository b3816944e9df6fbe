// Placeholders for the team start-up subactions, until they are built: each handler reports its
// call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/start_triggers.h"
#include "behaviour/subaction_handlers.h"

void Sat2FindFreeEstate(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void Sat2PlaceHQ(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void Sat2StartPeople(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

void RunStartTriggers() {}
