// Placeholder declarations for the script interpreter and tasks, until hit resolution and the
// character speeds are built.
#pragma once

#include <cstdint>

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn.
void HitDestOppn(OPPN* attacker);
// The type's normal and slow walking speeds.
void SetNormalSpeed(OPPN* rec);
