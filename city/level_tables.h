// The built-in level and map tables and the selection of the rows in use.
#pragma once

#include <cstdint>

#include "city/game_state.h"
#include "platform/balance.h"
#include "platform/text_ids.h"  // kLevelCount, kMapCount

struct LevelRecord {
  int32_t levelNameText;
  int32_t briefingText;
  int32_t teamMask;  // bit s: team slot s takes part (only slots 2 to 4 are governed by it)
  const char* voiceStem;
  int32_t mapIndex;  // row of MapTable
};

constexpr int32_t kMapSlots = 5;  // team slots of a map: 0 the Council, 1 to 4 the gangs

struct MapRecord {
  int32_t firstEstateText;  // name of house block 1; block n is named by this + n - 1
  int32_t introTexts[2];
  const char* introClip;
  const char* endClip;
  const char* mapFile;
  const char* voiceStems[2];  // played with the intro clip and with the end clip
  const char* spriteFiles[4];  // the two object banks and their shadows
  int32_t objectCodeBase;
  int32_t defaultHQBlock[kMapSlots];  // block of each slot's headquarters when the file marks none
  int32_t startStock[kResourceCount];
};

static_assert(kLevelCount == 34 && kMapCount == 5);
constexpr int32_t kDemoLevel = 31;
extern const LevelRecord LevelTable[kLevelCount];
extern const MapRecord MapTable[kMapCount];


// The rows in use, set by SelectLevelTables.
extern const LevelRecord* CurrentLevel;
extern const MapRecord* CurrentMap;
// CurrAIProfile too (platform/session.h).
// Counts of complete houses at which a team gets its next brazier, ended by 999.
extern const int32_t* HumanBrazierList;
extern const int32_t* ComputerBrazierList;

// The row of `level`; a level outside the table is fatal, naming it.
const LevelRecord& LevelRow(int32_t level);

// Points the current level, map and difficulty rows at LevelNo and Difficulty (the "Demo" row in
// a demo game) and picks the brazier lists. A level or difficulty outside its table is fatal.
void SelectLevelTables();
