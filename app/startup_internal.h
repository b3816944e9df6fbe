// What the start-up files share with their tests.
#pragma once

#include <cstdint>

struct GameMode;

// The mode loop over a given table (the game's is GameModes).
void RunModeLoop(const GameMode* modes);

// Fills a table of kSineEntries entries.
void FillSineTable(int16_t* table);

// Writes the position of the first name of each group of `list` into `starts`: `groups` groups,
// each ended by a null entry, and one more entry just past the last group when `entries` asks
// for more than `groups`.
void BuildNameGroups(const char* const* list, int32_t groups, int32_t* starts, int32_t entries);
