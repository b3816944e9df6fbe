// Characters: walking speeds and the team member lists.
#pragma once

#include <cstdint>

struct OPPN;

// flags2: the person is on its team's member list.
constexpr uint32_t OF2_TEAMLISTED = 0x800000;

// movespeed and slowmovespeed, and the pause between two steps (16 / speed - 1); speeds below 1
// are stored as 1.
void SetMoveSpeed(OPPN* rec, int32_t speed, int32_t slowSpeed);
// The type's normal and slow speeds.
void SetNormalSpeed(OPPN* rec);
// The type's fast speed for both, and flags OF_FASTSPEED (StartTask clears it again).
void SetFastSpeed(OPPN* rec);

// Types 0..5 only: puts the person at the head of its team's member list, once.
void LinkToTeam(OPPN* rec);
// Takes it off that list again.
void UnlinkFromTeam(OPPN* rec);
