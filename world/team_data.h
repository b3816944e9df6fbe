// The team records: what the game step uses until the team records land. Each record has its full
// 3668-byte size; only the fields named here are used by other code yet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/balance.h"
#include "world/refs.h"

struct TeamRecord {
  HouseRef hq;  // the team's headquarters, none when it has none
  uint8_t before_flags[0x14 - 0x04];
  int32_t flags;  // bit 0 out of play, bit 1 the team's game has ended
  int32_t cash;
  uint8_t before_hqBlock[0x58 - 0x1C];
  int32_t hqBlock;  // house block of the headquarters
  uint8_t before_housesByType[0xC90 - 0x5C];
  uint8_t housesByType[kHouseTypeCount];     // houses owned, sites included
  uint8_t completedByType[kHouseTypeCount];  // completed houses owned
  uint8_t after_completedByType[3668 - 0xCF2];
};
static_assert(sizeof(TeamRecord) == 3668);
static_assert(offsetof(TeamRecord, hq) == 0x00);
static_assert(offsetof(TeamRecord, flags) == 0x14);
static_assert(offsetof(TeamRecord, hqBlock) == 0x58);
static_assert(offsetof(TeamRecord, cash) == 0x18);
static_assert(offsetof(TeamRecord, housesByType) == 0xC90);
static_assert(offsetof(TeamRecord, completedByType) == 0xCC1);

constexpr int32_t kTeamFlagOutOfPlay = 0x1;
constexpr int32_t kTeamFlagGameEnded = 0x2;

// Six records indexed by team (0 the Council, 1 to 4 the players, 5 a copy).
constexpr int32_t kTeamRecords = 6;
extern TeamRecord* TeamData;
