// The computer opponents' scheduler.
#pragma once

#include <cstdint>

// The team whose turn was last.
extern int32_t aiTeam;

// The next computer team's behaviour; housekeeping event 16.
void RunAI();

// Resets a team's computer-opponent record.
void InitAI(int32_t team);

// Sets which of the team's behaviours may run (bit i: token i; -1 every one).
void SetAIEnableMask(int32_t team, int32_t mask);
