// Characters by type: making a person of a CHARACTERS row for a team, and the status class that
// the screens and the computer opponents sort characters by.
#pragma once

#include <cstdint>

#include "world/characters.h"  // CountedType

struct OPPN;


// A new person of `type` (below 0: a Worker; above 27 fatal) for `team` at map point (x, y), on
// the character, class and team lists, named, running the stop list.
OPPN* CreateOppn(int32_t team, int32_t type, int32_t x, int32_t y);
// Copies the type's CHARACTERS row into the record.
void InitOppnFromType(OPPN* oppn, int32_t type);

// The status classes, 0 to 10.
enum OppnClass : int32_t {
  kClassIdle, kClassInOwnHQ, kClassOnSite, kClassInHouse, kClassBusy, kClassHeld,
  kClassInRivalHouse, kClassInFlaggedHouse, kClassKnockedOut, kClassDead, kClassNotListed,
};
int32_t OppnStatusClass(const OPPN* o);
