// Missions and level goals: the goal of each campaign level, checked once a game day for this
// machine's team, and the mission records that the start of a mission resets.
#pragma once

#include <cstdint>

#include "city/teams.h"  // NumStatsSoFar
#include "platform/session.h"

// The mission events' turn, 0 to 3, advanced by every MissionEvents.
extern int32_t MissionNum;
// GameTime when the current mission started.
extern int32_t MissionStartTime;
// TimeOfCompletion, MissCount and SubGoals: platform/session.h.

// Mission progress; housekeeping event 18: when this machine's team has met the level's goal the
// in-game mode gives way to the level-complete screen.
void MissionEvents();
// 1 when `team` has met the goal of LevelNo, else 0; fills SubGoals. `flag` plays no part in the
// campaign's levels. Changes no shared record.
int32_t CheckMissionGoal(int32_t team, int32_t flag);
