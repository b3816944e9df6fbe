// Placeholder for the characters' deaths, until they are built: the call is noted and the person
// stays as it is.
#include "behaviour/character_life.h"
#include "behaviour/observer.h"

void StartDeath(OPPN* person) { NotePending("StartDeath", person); }
