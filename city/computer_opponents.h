// The computer opponents' scheduler.
#pragma once

#include <cstdint>

// The team whose turn was last.
extern int32_t aiTeam;

// The next computer team's behaviour; housekeeping event 16.
void RunAI();

// Resets a team's computer-opponent record.
void InitAI(int32_t team);
