// Characters' start, death and knock-out (placeholders until they land:
// behaviour/pending_character_life.cpp).
#pragma once

#include <cstdint>

struct HOUSE;
struct OPPN;

// Creates `count` characters of `type` for `team` at the headquarters `hq` (none: the team's
// own), walking to `dest` when one is given, with `tool` (below 0 their default).
void StartChar(int32_t count, int32_t team, int32_t type, HOUSE* hq, HOUSE* dest, int32_t tool);
// The person starts dying.
void StartDeath(OPPN* person);
