// The game-wide globals that every subsystem reads, the balance and settings files included.
#pragma once

#include <cstdint>

// This machine's team: set from the balance file's "DefaultTeam", by the multiplayer set-up and
// by a team-change command; it also indexes this machine's command stream.
extern int32_t MyTeam;
// The cheat switches; bit 0x80000 is free spending.
extern uint32_t CheatFlags;
