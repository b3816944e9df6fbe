// Placeholder declarations for the script interpreter and tasks, until hit resolution, the
// character speeds and world drawing are built.
#pragma once

#include <cstdint>

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn.
void HitDestOppn(OPPN* attacker);
// The type's normal and slow walking speeds.
void SetNormalSpeed(OPPN* rec);
// While set, buildings and objects are drawn with their alternative frames.
extern int32_t AltBuildingView;
