// Placeholders for the police subactions, until they are built: each handler reports its
// call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/observer.h"
#include "behaviour/police.h"
#include "behaviour/subaction_handlers.h"

// The police handlers keep no state of their own and don't branch on the person: each passes p and
// the call straight to PendingSubaction. The call travels by reference, so whatever is written to
// it there is seen by whoever ran the handler. The two plain functions at the end report through
// NotePending instead, and neither touches PoliceResponse.
void SatPatrol(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatFirstPatrol(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatArrestPerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatCagePerson(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatWaitForHeli(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatCallHeli(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAppearOutOfHouse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDropToGround(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatLocateSite(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatImprison(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSentence(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRelease(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSummonTenant(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatUnRaid(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatRemoveTenant(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatBeatOnDoor(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatOperateBeacon(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatOperateBribe(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSendTen2Jail(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatTenantEscape(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// Starts at 0, and nothing in this file changes it.
int32_t PoliceResponse = 0;

// Reports the person but leaves PoliceResponse as it was, so calling this several times adds
// nothing up.
void AddPoliceResponse(OPPN* p) { NotePending("AddPoliceResponse", p); }

// The house is ignored and the report carries a null person, so an observer must not dereference
// the person without a test.
void StartPoliceRaid(HOUSE*) { NotePending("StartPoliceRaid", nullptr); }
