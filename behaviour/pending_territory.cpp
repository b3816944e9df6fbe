// Placeholders for the brazier's subaction, until they are built: each handler reports its
// call, then ends as the subaction table says or waits.
#include "behaviour/list_words.h"
#include "behaviour/subaction_handlers.h"
#include "behaviour/territory.h"

void SatOperateBrazier(OPPN* p, SubactionCall& call) { PendingSubaction(p, call); }

// No brazier marks the territory grid yet.
void UpdateTerritory() {}
void BuildTerritory() {}
