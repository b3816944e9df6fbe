// The parameters of the game being played, fixed by the game set-up and stored in saved games.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint8_t kNoNode = 0xFF;

struct GameParameters {
  uint8_t teamNodes[5];      // per team the node that plays it, kNoNode none
  char gameName[15];
  char nodeNames[4][9];      // per node the player's name
  int8_t difficulty;
  int8_t level;
  uint8_t computerFlags[5];  // per team: the computer plays it
  uint8_t unused;
  int32_t seed;
};
static_assert(sizeof(GameParameters) == 68);
static_assert(offsetof(GameParameters, teamNodes) == 0);
static_assert(offsetof(GameParameters, gameName) == 5);
static_assert(offsetof(GameParameters, nodeNames) == 20);
static_assert(offsetof(GameParameters, difficulty) == 56);
static_assert(offsetof(GameParameters, level) == 57);
static_assert(offsetof(GameParameters, computerFlags) == 58);
static_assert(offsetof(GameParameters, seed) == 64);

extern GameParameters CurrGame;
