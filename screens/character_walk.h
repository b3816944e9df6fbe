// Walking the character list and writing persons and houses into commands.
#pragma once

#include <cstdint>

#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"

namespace charwalk {

constexpr uint32_t kTakesOrders = 0x80;        // flags
constexpr uint32_t kUndesirable = 0x800000;    // flags
constexpr uint32_t kCountsInBox = 0x8000001;   // flags: both bits

using ::ForEachCharacter;

inline uint16_t Slot(const OPPN* p) { return static_cast<uint16_t>(OppnSlot(p)); }
inline uint16_t Slot(const HOUSE* h) { return static_cast<uint16_t>(h - HouseSlot(0)); }

// A selected person of this machine's team that takes orders, undesirables included.
bool IsSelectedOrderTaker(const OPPN* p);
// Writes the selected persons (id, slot each; undesirables left out when `skipUndesirables`) and
// the closing 0; the number written.
int32_t PutSelected(bool skipUndesirables);

}  // namespace charwalk
