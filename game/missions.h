// Missions and level goals.
#pragma once

#include <cstdint>

#include "city/teams.h"  // NumStatsSoFar

// The mission events' turn, 0 to 3, advanced by every MissionEvents.
extern int32_t MissionNum;
// GameTime when the current mission started, and of the last mission success.
extern int32_t MissionStartTime;
extern int32_t TimeOfCompletion;

// Mission progress; housekeeping event 18.
void MissionEvents();
