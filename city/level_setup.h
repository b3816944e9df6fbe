// The set-up of a game and of each level: the game-state reset, a team's starting record, and
// the level's houses (the preloaded ones, every team's headquarters, the Police HQ and the named
// families of the story).
#pragma once

#include <cstdint>

#include "city/game_state.h"  // ResetGameState

struct HOUSE;

// A fresh starting record for one team.
void InitTeamRecord(int32_t team);
// Builds the level's houses once its map is read.
void CreateHouseList();
// A headquarters for `team` on a free block, with (x, y) the far corner of the plot or (0, 0)
// for any block. A map on which no block takes it is fatal.
void PlaceTeamHQ(int32_t team, int32_t x, int32_t y);
// A complete public house of `type` for `team` on a free plot, or none.
HOUSE* PlaceHouseInFreeBlock(int32_t type, int32_t team);
// A complete house of `type` for `team` on block `block` with the garden margins, a tenant of
// its type moving in when `tenant` is set; none when the team is not in play or the block has no
// plot for it.
HOUSE* CreateHouse(int32_t type, int32_t team, int32_t block, int32_t marginX, int32_t marginY,
                   int32_t tenant);

// The calls of the reset into the folders above city, installed by app/; none does nothing.
struct LevelSetupHooks {
  // The per-game words of the game step and the screens (end reason, pauses, scrolling, queued
  // event, seed history; for a new game also the step counters and the placement cursor).
  void (*clearGameWords)(int32_t newGame);
  // The words every level starts with: the condition check, the talk buffer, the mission
  // number and the cash shown on the panel.
  void (*clearLevelWords)();
};
extern LevelSetupHooks LevelSetupCalls;

// Starting values of a team record.
constexpr int32_t kStartTaxRates[4] = {50, 15, 100, 5};
constexpr int32_t kTaxDueDays = 1800;
constexpr int32_t kUnusedMission = -9999;
// The least a team starts a further level with, above its loan.
constexpr int32_t kNextLevelFloat = 60000;

// The level's police headquarters, none before a level is built.
extern HOUSE* PoliceHQ;
