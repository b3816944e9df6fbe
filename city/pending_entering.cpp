// Placeholders for entering houses, the protected houses and gadgets, until they are built: the
// character goes in (the house's counts and sqf_inhouse) and stays; a gadget keeps its charges;
// no house is protected.
#include <string>

#include "behaviour/observer.h"
#include "city/entering.h"
#include "platform/errors.h"
#include "world/houses.h"
#include "world/oppn.h"
#include "world/tasks.h"

int32_t EnterHouse(OPPN* o, int32_t) {
  NotePending("EnterHouse", o);
  HOUSE* h = o->currSite.get();
  if (!h) FatalErrorWith((TeamAndType(o) + " attempted to enter house off-site").c_str(), "");
  if (o->sqf_inhouse) return 1;
  if (o->oppntype >= 0 && o->oppntype < 6) ++h->insideByType[o->oppntype];
  if (o->teamno >= 0 && o->teamno < 5) {
    if (h->nearby[o->teamno] > 0) --h->nearby[o->teamno];
    ++h->presence[o->teamno];
  }
  o->sqf_inhouse = 1;
  o->oppnmesstoken = 0;
  return 1;
}

void UseHouseGadget(HOUSE*, int32_t, int32_t) { NotePending("UseHouseGadget", nullptr); }

void ProtectAdd(HOUSE*) { NotePending("ProtectAdd", nullptr); }

int32_t ProtectRemove(HOUSE*) {
  NotePending("ProtectRemove", nullptr);
  return 0;
}

void RemoveGadgetObject(int32_t, HOUSE*, int32_t, int32_t) {
  NotePending("RemoveGadgetObject", nullptr);
}

void InstallDeliveredProduct(int32_t, int32_t, int32_t) {
  NotePending("InstallDeliveredProduct", nullptr);
}
