// Placeholders for team elimination and the computer opponents that the estates, the house ends
// and a team's start-up call, until those land: each is noted and changes nothing.
#include "behaviour/observer.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"

int32_t TeamEliminated(int32_t) {
  NotePending("TeamEliminated", nullptr);
  return 0;
}
void InitAI(int32_t) { NotePending("InitAI", nullptr); }
void SetAIEnableMask(int32_t, int32_t) { NotePending("SetAIEnableMask", nullptr); }
