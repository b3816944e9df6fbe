// The level's timed team starters.
#pragma once

#include <cstdint>

// Word index of the next start-trigger record of the current level.
extern int32_t StartTriggers;

// Starts the team starters whose time has come; housekeeping event 11.
void RunStartTriggers();
