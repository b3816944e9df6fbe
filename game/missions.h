// Missions and level goals: the goal of each campaign level, checked once a game day for this
// machine's team, and the mission records that the start of a mission resets.
#pragma once

#include <cstdint>

#include "city/teams.h"  // NumStatsSoFar

// The mission events' turn, 0 to 3, advanced by every MissionEvents.
extern int32_t MissionNum;
// GameTime when the current mission started, and of the last mission success.
extern int32_t MissionStartTime;
extern int32_t TimeOfCompletion;
// The side missions' counters; cleared when a mission starts.
constexpr int32_t kMissCounters = 4;
extern int32_t MissCount[kMissCounters];

// Per sub-goal of the current level: 1 when it holds, as the last CheckMissionGoal found. The
// mission texts mark a sub-goal done by it.
constexpr int32_t kSubGoals = 16;
extern int32_t SubGoals[kSubGoals];

// Mission progress; housekeeping event 18: when this machine's team has met the level's goal the
// in-game mode gives way to the level-complete screen.
void MissionEvents();
// 1 when `team` has met the goal of LevelNo, else 0; fills SubGoals. `flag` plays no part in the
// campaign's levels. Changes no shared record.
int32_t CheckMissionGoal(int32_t team, int32_t flag);
