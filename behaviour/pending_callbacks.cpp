// Placeholders for the satCall callbacks, until they are built: each reports its call and changes
// nothing.
#include "behaviour/callbacks.h"
#include "behaviour/observer.h"

void PickReactionSeq(OPPN* p) { NotePending("PickReactionSeq", p); }
void DestroyFence(OPPN* p) { NotePending("DestroyFence", p); }
void TakeOverHouse(OPPN* p) { NotePending("TakeOverHouse", p); }
