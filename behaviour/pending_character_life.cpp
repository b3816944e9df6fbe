// Placeholders for the characters' start and death, until they land: each reports its call and
// changes nothing.
#include "behaviour/character_life.h"

#include "behaviour/observer.h"

void StartChar(int32_t, int32_t, int32_t, HOUSE*, HOUSE*, int32_t) {
  NotePending("StartChar", nullptr);
}
void StartDeath(OPPN* person) { NotePending("StartDeath", person); }
