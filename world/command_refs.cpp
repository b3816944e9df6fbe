/*
 * Resolves a slot and id pair to a record by bounds-checking the slot before reading it and then
 * comparing ids; the stricter lookups filter the result of the plain ones.
 */
#include "world/command_refs.h"

#include "world/houses.h"
#include "world/oppn.h"

// Ids start at 1, so an id of 0 (a freed slot) never matches.
OPPN* CommandOppn(uint16_t slot, uint16_t id) {
  if (id == 0 || slot >= static_cast<int32_t>(kSharedSlots)) return nullptr;
  OPPN* p = OppnAtSlot(slot);
  return p->id == id ? p : nullptr;
}

OPPN* CommandLiveOppn(uint16_t slot, uint16_t id) {
  OPPN* p = CommandOppn(slot, id);
  return p && p->htk != 0 ? p : nullptr;
}

HOUSE* CommandHouse(uint16_t slot, uint16_t id) {
  if (id == 0 || slot >= kHouseSlots) return nullptr;
  HOUSE* h = HouseSlot(slot);
  return h->id == id ? h : nullptr;
}

HOUSE* CommandStandingHouse(uint16_t slot, uint16_t id) {
  HOUSE* h = CommandHouse(slot, id);
  // States are ordered, so kHouseDying and everything above it is refused.
  return h && h->state < kHouseDying ? h : nullptr;
}
