// Placeholders for the tenants and their children, until they land: each reports its call. A let
// house only takes the tenant type, a leaving tenant leaves the house empty, a woken tenant is a
// TenantM at the door, a house brings its monthly rent, and a child kind is stored as it is.
#include "city/tenants.h"

#include "behaviour/house_places.h"
#include "behaviour/observer.h"
#include "city/people.h"
#include "platform/balance.h"
#include "world/houses.h"
#include "world/oppn.h"

void AddTenant(HOUSE* house, int32_t tenantType, int32_t) {
  NotePending("AddTenant", nullptr);
  house->tenantType = tenantType;
}

OPPN* RemoveTenant(HOUSE* house, SeqRef, int32_t) {
  NotePending("RemoveTenant", nullptr);
  house->tenantType = kTenantEmpty;
  return nullptr;
}

OPPN* SpawnTenant(HOUSE* house, int32_t) {
  NotePending("SpawnTenant", nullptr);
  int32_t x = 0, y = 0;
  GetDoorPoint(house, &x, &y);
  OPPN* tenant = CreateOppn(house->owner, kCharTenantM, x, y);
  if (tenant) house->tenantOppn.set(tenant);
  return tenant;
}

int32_t SetChildType(HOUSE* house, int32_t kind, int32_t tenantType) {
  NotePending("SetChildType", nullptr);
  if (tenantType < 0) {
    house->childKind = kind;
    house->childProgress = 0;
  }
  return 0;
}

int32_t HouseRentRate(const HOUSE* house) {
  NotePending("HouseRentRate", nullptr);
  return house->rent;
}

void AddCadet(int32_t, int32_t, OPPN* child) { NotePending("AddCadet", child); }

OPPN* CreateChild(HOUSE*) {
  NotePending("CreateChild", nullptr);
  return nullptr;
}
