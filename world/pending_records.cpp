// Placeholders for the object records and tasks: held characters, the stand-in house pool and team
// store, and HouseRef over that pool.
#include "world/houses.h"

#include <cstring>

#include "platform/errors.h"
#include "world/refs.h"
#include "world/team_data.h"

namespace {
TeamRecord teamStore[kTeamRecords];
HOUSE houseStore[kHouseSlots];
}  // namespace

// Start-up points TeamData at its own block; the store here serves until then.
TeamRecord* TeamData = teamStore;
HOUSE* HouseSlot(int32_t slot) { return &houseStore[slot]; }

void EmptyHousePool() { std::memset(houseStore, 0, sizeof houseStore); }

// No house exists yet, so no house has flags.
uint32_t HouseFlagsOf(const HOUSE*) { return 0; }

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
