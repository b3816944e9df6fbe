// Fireball_prg: a fireball on its ballistic path from its start (saDestX, saDestY) to its landing
// point (DestnX, DestnY) over `subcount` passes, rising with `intellicount`, bursting where it
// lands.
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/thrown_flight.h"

int32_t Fireball_prg(OPPN* rec) {
  FlyThrown(rec, SeqEntryRef(SE_seqExplosionQuiet), nullptr);
  return 0;
}
