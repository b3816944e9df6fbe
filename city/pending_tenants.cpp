// Placeholder for the tenants, until they are built: nobody moves out.
#include "behaviour/observer.h"
#include "city/tenants.h"

OPPN* RemoveTenant(HOUSE*, int32_t, int32_t) {
  NotePending("RemoveTenant", nullptr);
  return nullptr;
}
