// The level's timed team starters and the built-in table of their triggers.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct HOUSE;
struct HousePlot;
struct OPPN;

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

// Word offsets inside a trigger record.
enum TriggerWord : int32_t {
  kTrigDay = 0,
  kTrigSlot = 1,
  kTrigWorkers = 3,  // then Fixers, Gangsters, Wasters
  kTrigMask = 7,
  kTrigFunction = 8,
  kTrigQuotas = 9,  // minimum and target per abode type
};

// Word index of the next start-trigger record of the current level.
extern int32_t StartTriggers;

// The word index of the first trigger record of `level`, or that of the table's final marker
// when the level has none.
int32_t FindLevelTriggers(int32_t level);
// True when `index` is the first word of a trigger record of the table.
bool IsTriggerRecord(int32_t index);
// True when `index` is a record's first word or a level's marker: where a level's run may stand.
bool IsTriggerRunStart(int32_t index);

// True when house block `block` has no owner and room inside for a starter's headquarters.
bool RoomForTeamStart(int32_t block);

// Starts the team starters whose day, counted from `missionStartTime`, is today; housekeeping
// event 11.
void RunStartTriggers(int32_t missionStartTime);

// A new shared record of `team` at (x, y) at the head of the object list, running the person
// program with `list` as task 0. Never drawn: it has no sprite.
OPPN* SpawnTeamChar(int32_t team, ActRef list, int32_t x, int32_t y);

// The optional functions a trigger record may name (word 8: 1 to 3), each given the record's
// word index: abode quotas for the record's team.
constexpr int32_t kTriggerFunctions = 3;
void TriggerHoods(int32_t record);
void TriggerPriestGhost(int32_t record);
void TriggerHooker(int32_t record);

// The calls into the city that a team's start-up makes, installed by app/ (a call left out does
// nothing; a missing newHouse places no headquarters).
struct TeamStartHooks {
  void (*claimEstate)(int32_t team, int32_t block);
  int32_t (*findBuildPlot)(HousePlot* plot, int32_t team, int32_t block);
  void (*initTeamRecord)(int32_t team);
  void (*buildTeamLists)();
  HOUSE* (*newHouse)(const HousePlot* plot, int32_t fence, int32_t owner);
  // Sets the team's computer-opponent enable mask.
  void (*setAIMask)(int32_t team, int32_t mask);
};
extern TeamStartHooks TeamStartCalls;
