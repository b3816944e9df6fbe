// Placeholders for team elimination and the computer opponents that the estates and the house
// ends call, until those land: each is noted and changes nothing.
#include "behaviour/observer.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"

int32_t TeamEliminated(int32_t) {
  NotePending("TeamEliminated", nullptr);
  return 0;
}
void InitAI(int32_t) { NotePending("InitAI", nullptr); }
