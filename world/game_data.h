// The game record: per house type the count in play, the game-wide limit and the per-team share,
// and the lists of active, human and computer teams. Stored raw in saved games, so every offset
// is asserted below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/balance.h"

// A team list: the count, then up to four team numbers (one word spare).
constexpr int32_t kTeamListWords = 6;

struct GameRecord {
  int8_t typeCount[kHouseTypeCount];  // houses of each type in play, all teams together
  int8_t typeLimit[kHouseTypeCount];  // game-wide limit of each type
  int8_t typeShare[kHouseTypeCount];  // the most a computer team builds of each type
  uint8_t unused93;
  int32_t ActiveTeams[kTeamListWords];
  int32_t HumanTeams[kTeamListWords];
  int32_t ComputerTeams[kTeamListWords];
};
static_assert(sizeof(GameRecord) == 220);
static_assert(std::is_standard_layout_v<GameRecord> && std::is_trivially_copyable_v<GameRecord>);
static_assert(offsetof(GameRecord, typeCount) == 0x00);
static_assert(offsetof(GameRecord, typeLimit) == 0x31);
static_assert(offsetof(GameRecord, typeShare) == 0x62);
static_assert(offsetof(GameRecord, unused93) == 0x93);
static_assert(offsetof(GameRecord, ActiveTeams) == 0x94);
static_assert(offsetof(GameRecord, HumanTeams) == 0xac);
static_assert(offsetof(GameRecord, ComputerTeams) == 0xc4);

extern GameRecord GameData;

struct FieldDesc;
extern const std::span<const FieldDesc> GameDataFields;
