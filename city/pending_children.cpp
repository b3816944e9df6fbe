// Placeholder for the children's production, until it is built: reports its call and stores
// only the kind asked for.
#include "behaviour/observer.h"
#include "city/children.h"
#include "world/houses.h"

int32_t SetChildType(HOUSE* house, int32_t kind, int32_t tenantType) {
  NotePending("SetChildType", nullptr);
  if (tenantType < 0) house->childKind = kind;
  return 0;
}
