// Test support: the ends of games that the code under test wrote to the outbox, as (team, reason),
// left in the outbox.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "world/command_outbox.h"

namespace testsupport {

inline std::vector<std::pair<int32_t, int32_t>> GamesEnded() {
  std::vector<std::pair<int32_t, int32_t>> ended;
  const int32_t waiting = OutboxWordsWaiting();
  for (int32_t k = 0; k < waiting; ++k)
    if (OutboxWord(k) == static_cast<uint16_t>(Cmd::EndGameForPlayer) && k + 2 < waiting) {
      ended.emplace_back(OutboxWord(k + 1), OutboxWord(k + 2));
      k += 2;
    }
  return ended;
}

}  // namespace testsupport
