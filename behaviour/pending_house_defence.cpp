// Placeholders for the condemning, blowing up and demolishing houses and calling for help, until
// they are built: each handler reports its call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/subaction_handlers.h"

void SatCondemnSite(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDetonate(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatDemolish(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSummonSiteResponse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSummonSingleSiteResponse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSummonResponse(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatAlertPolice(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
void SatSummonTelephone(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }
