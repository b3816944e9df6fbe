// The screens' named variables that saved games keep: the selection, the house the screens show
// and the one the view window shows, the cursor function, the view window's and the radar's
// displays, and what the estate agent, the Police screen and the Factory last had chosen.
#pragma once

#include <cstdint>

#include "world/cursor.h"  // CurrFunction, CurrDirn, CurrObject

struct HOUSE;

// The current person's id (the person itself is CurrOppn).
extern int32_t CurrOppnID;
// The house the screens show, or none, and its id when it was chosen.
extern HOUSE* CurrHouse;
extern int32_t CurrHouseID;
// The house the view window shows, or none, and its id.
extern HOUSE* ViewedHouse;
extern int32_t ViewedHouseID;
// What the view window shows, and the radar display the player chose.
extern int32_t VPmode;
extern int32_t RadarType;
// The house block of the Police screen.
extern int32_t CurrHBlk;
// The estate agent's choice: house type, facing, list box and house set.
extern int32_t CurrHouseNo;
extern int32_t BoxPosn;
extern int32_t CurrHouseSet;
// The first product the Factory's list shows.
extern int32_t GadgetOffset;

// What a level load clears: the house the screens show, the cursor function, the view window's
// display and the status line; the Police screen shows this machine's headquarters block.
void ResetScreensForLevel();
// LoadMap, then the screens as a new level has them: ResetScreensForLevel and the radar's scale.
void LoadLevelMap(int32_t level, int32_t newGame);
