// The house records and their pool: what the game step uses until the house records land. Each
// record has its full 484-byte size; only the fields named here are used by other code yet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/screen_buffers.h"
#include "world/refs.h"

struct HOUSE {
  uint8_t before_id[0x24];
  int32_t id;      // 1..32767, 0 once freed
  int32_t flags;   // starts as the type's flag word (kHouseHeadquarters ...)
  int32_t flags2;  // starts as the type's second flag word
  int32_t state;   // 0 site .. 6 dying
  int32_t owner;   // owner team: 0 the Council, 1..4 the players
  int32_t type;    // HOUSES row
  uint8_t before_inside[0x114 - 0x3c];
  int32_t insideByType[6];  // characters of types 0 to 5 inside
  uint8_t before_picket[0x144 - 0x12c];
  int32_t picketTime;  // nonzero while a picket lasts
  uint8_t after_picket[484 - 0x148];
};
static_assert(sizeof(HOUSE) == 484);
static_assert(offsetof(HOUSE, id) == 0x24);
static_assert(offsetof(HOUSE, flags) == 0x28);
static_assert(offsetof(HOUSE, flags2) == 0x2c);
static_assert(offsetof(HOUSE, state) == 0x30);
static_assert(offsetof(HOUSE, owner) == 0x34);
static_assert(offsetof(HOUSE, type) == 0x38);
static_assert(offsetof(HOUSE, insideByType) == 0x114);
static_assert(offsetof(HOUSE, picketTime) == 0x144);

static_assert(kHouseAreaSlots == kHouseSlots && kHouseAreaSize == 154920);

constexpr int32_t kHouseDying = 6;

// LoopCounter when the work on building sites was last counted.
extern int32_t OutsideWorkTime;

// The record of house-pool slot `slot` (0 .. kHouseSlots - 1).
HOUSE* HouseSlot(int32_t slot);

// Empties the house pool: every slot free, no house list.
void EmptyHousePool();

// The placement record of a house, handed to NewHouse by the map loader, the level set-up, the
// place-house command, the map cursor and the computer opponents.
struct HousePlot {
  int32_t type;
  int32_t onSite;     // 1: the plot size was chosen on the map
  int32_t fromMap;    // 1 in the records of the map loader
  int32_t facing;     // side the door faces, 0..3
  int32_t stage;      // placement stage of the estate agent's cursor
  int32_t hblk;       // block of the plot, written by the cursor's plot fitting
  int32_t width;      // building width and depth
  int32_t depth;
  int32_t x;          // plot corner (largest x and y)
  int32_t y;
  int32_t marginX;    // from the plot corner to the building's front corner
  int32_t marginY;
  int32_t plotW1;     // plot width and depth minus 1
  int32_t plotD1;
  int32_t teamSlot;   // map loader: team slot of the map; estate agent: anchor x
  int32_t tenant;     // map loader: tenant type given by the map; estate agent: anchor y
};
static_assert(sizeof(HousePlot) == 64);
static_assert(offsetof(HousePlot, onSite) == 0x04);
static_assert(offsetof(HousePlot, fromMap) == 0x08);
static_assert(offsetof(HousePlot, facing) == 0x0c);
static_assert(offsetof(HousePlot, stage) == 0x10);
static_assert(offsetof(HousePlot, hblk) == 0x14);
static_assert(offsetof(HousePlot, width) == 0x18);
static_assert(offsetof(HousePlot, depth) == 0x1c);
static_assert(offsetof(HousePlot, x) == 0x20);
static_assert(offsetof(HousePlot, y) == 0x24);
static_assert(offsetof(HousePlot, marginX) == 0x28);
static_assert(offsetof(HousePlot, marginY) == 0x2c);
static_assert(offsetof(HousePlot, plotW1) == 0x30);
static_assert(offsetof(HousePlot, plotD1) == 0x34);
static_assert(offsetof(HousePlot, teamSlot) == 0x38);
static_assert(offsetof(HousePlot, tenant) == 0x3c);

// The house's `flags` word (a placeholder until the house records land, world/pending_records.cpp).
uint32_t HouseFlagsOf(const HOUSE* house);
