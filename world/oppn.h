// The object record and its pools: what the game step uses until the object records land. The
// record has its full 456-byte size; only the fields named here are used by other code yet.
#pragma once

#include <cstddef>
#include <cstdint>

struct OPPN {
  uint8_t before_id[0x70];
  int32_t id;       // 1..32767 shared, 32769..65535 local, 0 once killed
  int32_t flags;
  uint8_t before_htk[0x15c - 0x78];
  int32_t htk;      // hits to kill; 0 dead or knocked out
  uint8_t before_pRegion[0x1ac - 0x160];
  int32_t pRegion;  // last drawn rectangle, per machine
  uint8_t before_sqf_update[0x1bb - 0x1b0];
  uint8_t sqf_update;  // its panel data needs refreshing
  uint8_t before_sqf_selected[0x1c1 - 0x1bc];
  uint8_t sqf_selected;  // selected by this machine's player
  uint8_t after_sqf_selected[0x1c8 - 0x1c2];
};
static_assert(sizeof(OPPN) == 456);
static_assert(offsetof(OPPN, id) == 0x70);
static_assert(offsetof(OPPN, flags) == 0x74);
static_assert(offsetof(OPPN, htk) == 0x15c);
static_assert(offsetof(OPPN, pRegion) == 0x1ac);
static_assert(offsetof(OPPN, sqf_update) == 0x1bb);
static_assert(offsetof(OPPN, sqf_selected) == 0x1c1);

// Slots 0 to 479 are the shared pool, 480 to 543 the local pool.
constexpr int32_t kOppnSlots = 544;
constexpr int32_t kSharedOppnSlots = 480;

// The record of pool slot `slot` (0 .. kOppnSlots - 1).
OPPN* OppnSlot(int32_t slot);

// The selected person, or none.
extern OPPN* CurrOppn;

// Marks every slot free and rebuilds the empty object lists.
void ResetOppnList();
// One pass over every object: each object's program runs once.
void ProcessNME();
