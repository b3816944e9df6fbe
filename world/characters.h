// Characters: walking speeds and the team member lists.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct OPPN;

// Per-team counts group Cousin, TenantM and TenantF under TenantM, and the three children under
// Child1; every other type counts under its own number.
int32_t CountedType(int32_t type);

// The class list a type joins, by its link pair: workers, fixers, gangsters, the undesirables
// (Bruto, Priest, Sabot, Hoods, Hooker, Zombie) and braziers; none (null) for the others.
struct ClassList {
  OppnRef OPPN::*next = nullptr;
  OppnRef OPPN::*prev = nullptr;
};
ClassList ClassListOf(int32_t type);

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
