// Placeholders for the behaviour helpers and the satCall callbacks, until they are built: each
// reports its call and changes nothing.
#include "behaviour/callbacks.h"
#include "behaviour/observer.h"

HOUSE* RandomPointNear(int32_t x, int32_t y, int32_t, int32_t, int32_t* ox, int32_t* oy) {
  NotePending("RandomPointNear", nullptr);
  *ox = x;
  *oy = y;
  return nullptr;
}
HOUSE* GetFirstProtected(int32_t) {
  NotePending("GetFirstProtected", nullptr);
  return nullptr;
}
void RepairWorstHouse(OPPN* p, int32_t, HOUSE*) { NotePending("RepairWorstHouse", p); }
void SendDogOut(HOUSE*, OPPN* intruder, OPPN*) { NotePending("SendDogOut", intruder); }

void PickReactionSeq(OPPN* p) { NotePending("PickReactionSeq", p); }
void DestroyFence(OPPN* p) { NotePending("DestroyFence", p); }
void TakeOverHouse(OPPN* p) { NotePending("TakeOverHouse", p); }
int32_t FindHouseObjectCell(HOUSE*, int32_t* x, int32_t* y) {
  NotePending("FindHouseObjectCell", nullptr);
  *x = *y = 0;
  return 0;
}
