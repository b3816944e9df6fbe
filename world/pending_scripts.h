// Placeholder declarations for the script interpreter, until hit resolution is built.
#pragma once

#include <cstdint>

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn.
void HitDestOppn(OPPN* attacker);
