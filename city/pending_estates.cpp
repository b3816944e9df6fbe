// Placeholder for the computer opponents that the estates call, until they land: it is noted and
// changes nothing.
#include "behaviour/observer.h"
#include "city/computer_opponents.h"

void InitAI(int32_t) { NotePending("InitAI", nullptr); }
