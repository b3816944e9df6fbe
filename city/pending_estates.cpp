// Placeholders for the computer opponents that the estates and a team's start-up call, until
// they land: each is noted and changes nothing.
#include "behaviour/observer.h"
#include "city/computer_opponents.h"

void InitAI(int32_t) { NotePending("InitAI", nullptr); }
void SetAIEnableMask(int32_t, int32_t) { NotePending("SetAIEnableMask", nullptr); }
