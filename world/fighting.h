// Hit resolution (a placeholder until it lands: world/pending_scripts.cpp).
#pragma once

#include <cstdint>

struct OPPN;

// The blow of the script command HIT: `attacker` hits its destOppn.
void HitDestOppn(OPPN* attacker);
