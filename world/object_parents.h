// What an object belongs to, as its programs see it: a record or house that still exists (a
// killed record has id 0, a freed house too), of the kind the program expects; anything else is
// none.
#pragma once

#include "world/houses.h"
#include "world/oppn.h"

inline OPPN* LiveRecord(OppnRef ref) {
  OPPN* rec = ref.get();
  return rec && rec->id != 0 ? rec : nullptr;
}

// A living record of a character type (a carrier, a prisoner, a target).
inline OPPN* LivePerson(OppnRef ref) {
  OPPN* rec = LiveRecord(ref);
  return rec && rec->oppntype >= 0 && rec->oppntype < kDummyType ? rec : nullptr;
}

// A living record running `row` (a winch's helicopter).
inline OPPN* LiveRunning(OppnRef ref, ProgramRow row) {
  OPPN* rec = LiveRecord(ref);
  return rec && rec->main_prg.tag == CNV_PRG_START + static_cast<uint32_t>(row) ? rec : nullptr;
}

inline HOUSE* LiveHouse(HouseRef ref) {
  HOUSE* house = ref.get();
  return house && house->id != 0 ? house : nullptr;
}
