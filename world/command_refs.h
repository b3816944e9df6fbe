// How commands name persons and houses: a pool slot index and the record's id. A reference is
// valid while the slot still carries that id; persons come only from the shared pool, since local
// objects exist on one machine only. Each lookup gives none for a stale reference.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

OPPN* CommandOppn(uint16_t slot, uint16_t id);
// The same, and alive (htk not 0).
OPPN* CommandLiveOppn(uint16_t slot, uint16_t id);
HOUSE* CommandHouse(uint16_t slot, uint16_t id);
// The same, and not dying.
HOUSE* CommandStandingHouse(uint16_t slot, uint16_t id);
