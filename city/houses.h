// The house records and their pool: what the game step uses until the house records land. Each
// record has its full 484-byte size; only the fields named here are used by other code yet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/refs.h"

struct HOUSE {
  uint8_t before_id[0x24];
  int32_t id;  // 1..32767, 0 once freed
  uint8_t before_state[0x30 - 0x28];
  int32_t state;  // 0 site .. 6 dying
  int32_t owner;  // owner team: 0 the Council, 1..4 the players
  uint8_t after_owner[484 - 0x38];
};
static_assert(sizeof(HOUSE) == 484);
static_assert(offsetof(HOUSE, id) == 0x24);
static_assert(offsetof(HOUSE, state) == 0x30);
static_assert(offsetof(HOUSE, owner) == 0x34);

constexpr int32_t kHouseDying = 6;

// LoopCounter when the work on building sites was last counted.
extern int32_t OutsideWorkTime;

// The record of house-pool slot `slot` (0 .. kHouseSlots - 1).
HOUSE* HouseSlot(int32_t slot);

// Housekeeping events of construction.
void UpgradeHouses();
void WorkInHouses();
void BuildHouseTiles();
