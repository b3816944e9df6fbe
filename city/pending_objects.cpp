// Placeholders for the object records: held characters, and HouseRef over the stand-in house pool.
#include "city/pending_objects.h"

#include "city/houses.h"
#include "platform/errors.h"
#include "world/refs.h"

// Nothing can hold a character yet.
void ReleaseHeld(OPPN*) {}

HOUSE* HouseRef::get() const {
  if (tag == 0) return nullptr;
  uint32_t slot = tag - HseNum;
  if (slot >= kHouseSlots) BadReference(tag);
  return HouseSlot(static_cast<int32_t>(slot));
}

void HouseRef::set(const HOUSE* house) {
  if (house == nullptr) {
    tag = 0;
    return;
  }
  uintptr_t distance =
      reinterpret_cast<uintptr_t>(house) - reinterpret_cast<uintptr_t>(HouseSlot(0));
  uintptr_t slot = distance / sizeof(HOUSE);
  if (distance % sizeof(HOUSE) != 0 || slot >= kHouseSlots) BadRecordAddress(house);
  tag = HseNum + static_cast<uint32_t>(slot);
}
