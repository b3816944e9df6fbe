/*
 * Points the shared row pointers at the level, map and difficulty in use, after checking that the
 * numbers lie inside their tables. ResetGameState calls the selection before it touches the teams,
 * and the map loader then reads its file names through CurrentMap.
 */
#include "city/level_tables.h"

#include <cstdio>

#include "platform/errors.h"

const LevelRecord* CurrentLevel = nullptr;
const MapRecord* CurrentMap = nullptr;
const int32_t* HumanBrazierList = nullptr;
const int32_t* ComputerBrazierList = nullptr;

namespace {
constexpr int32_t kDemoBraziers[] = {3, 5, 7, 9, 11, 13, 15, 20, 999};
constexpr int32_t kEarlyBraziers[] = {7, 7, 10, 13, 16, 20, 999};
constexpr int32_t kLateBraziers[] = {4, 4, 7, 10, 13, 16, 20, 25, 999};
}  // namespace

const LevelRecord& LevelRow(int32_t level) {
  if (level < 0 || level >= kLevelCount) {
    std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "No level %d", level);
    FatalError(ErrorBuffer, 0);
  }
  return LevelTable[level];
}

void SelectLevelTables() {
  if (LevelNo < 0 || LevelNo >= kLevelCount || Difficulty < 0 || Difficulty >= kDifficultyCount) {
    std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "No level %d at difficulty %d", LevelNo,
                  Difficulty);
    FatalError(ErrorBuffer, 0);
  }
  CurrentLevel = &LevelTable[LevelNo];
  CurrentMap = &MapTable[CurrentLevel->mapIndex];
  CurrAIProfile = &DIFFICULTY[static_cast<size_t>(Difficulty)];
  // Levels 0 to 9 use the early list, level 10 and up the late one.
  const int32_t* list = LevelNo < 10 ? kEarlyBraziers : kLateBraziers;
  // A demo replaces both choices just made, but Difficulty must still have passed the range check
  // above.
  if (DemoGame) {
    CurrAIProfile = &DIFFICULTY[kDifficultyDemo];
    list = kDemoBraziers;
  }
  HumanBrazierList = list;
  ComputerBrazierList = list;
}
