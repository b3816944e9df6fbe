// Hit resolution and the character speeds (placeholders until they land:
// world/pending_scripts.cpp).
#pragma once

#include <cstdint>

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn.
void HitDestOppn(OPPN* attacker);
// The type's normal and slow walking speeds.
void SetNormalSpeed(OPPN* rec);
