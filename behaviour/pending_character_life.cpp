// Placeholder for starting characters, until it is built: reports its call.
#include "behaviour/character_life.h"
#include "behaviour/observer.h"

void StartChar(int32_t, int32_t, int32_t, HOUSE*, HOUSE*, int32_t) {
  NotePending("StartChar", nullptr);
}
