// The level's timed team starters and the built-in table of their triggers.
#pragma once

#include <cstdint>

// The trigger table is a run of 32-bit words: for each level that has triggers the marker, the
// level number and the level's trigger records; the marker followed by -1 ends it.
constexpr int32_t kTriggerMarker = 0x12345;
// One trigger record: day (from MissionStartTime), team slot (a TeamOrder position), an unused
// word, Workers, Fixers, Gangsters and Wasters wanted, the computer-opponent enable mask, a
// function (0 none), per abode type 38 to 43 a minimum and a target (-1 leaves it), and a pair
// that no record uses.
constexpr int32_t kTriggerWords = 23;
constexpr int32_t kTriggerQuotaTypes = 6;
extern const int32_t* const StartTriggerTable;
extern const int32_t StartTriggerTableWords;

// Word index of the next start-trigger record of the current level.
extern int32_t StartTriggers;

// The word index of the first trigger record of `level`, or that of the table's final marker
// when the level has none.
int32_t FindLevelTriggers(int32_t level);

// Starts the team starters whose time has come; housekeeping event 11.
void RunStartTriggers();
