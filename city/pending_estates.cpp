// Placeholders for the routines of the houses' protection and gadgets, team elimination and the
// computer opponents that the estates and the house ends call, until those land: each is noted
// and changes nothing.
#include "behaviour/observer.h"
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/entering.h"

void ProtectAdd(HOUSE*) { NotePending("ProtectAdd", nullptr); }
int32_t ProtectRemove(HOUSE*) {
  NotePending("ProtectRemove", nullptr);
  return 0;
}
int32_t TeamEliminated(int32_t) {
  NotePending("TeamEliminated", nullptr);
  return 0;
}
void InitAI(int32_t) { NotePending("InitAI", nullptr); }
void UseHouseGadget(HOUSE*, int32_t, int32_t) { NotePending("UseHouseGadget", nullptr); }
