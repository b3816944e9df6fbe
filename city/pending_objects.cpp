// Placeholders for the object records: held characters and the house pool behind HouseRef.
#include "city/pending_objects.h"

#include "platform/errors.h"
#include "world/refs.h"

// Nothing can hold a character yet.
void ReleaseHeld(OPPN*) {}

HOUSE* HouseRef::get() const {
  if (tag == 0) return nullptr;
  FatalError("House pool not built yet", 0);
  return nullptr;
}

void HouseRef::set(const HOUSE* house) {
  if (house == nullptr) {
    tag = 0;
    return;
  }
  FatalError("House pool not built yet", 0);
}
