// What the start-up files share with their tests.
#pragma once

#include "city/names.h"  // BuildNameGroups

#include <cstdint>

struct GameMode;

// The mode loop over a given table (the game's is GameModes).
void RunModeLoop(const GameMode* modes);

// Fills a table of kSineEntries entries.
void FillSineTable(int16_t* table);

