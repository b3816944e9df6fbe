// Fireball_prg: a fireball on its ballistic path from its start (saDestX, saDestY) to its landing
// point (DestnX, DestnY) over `subcount` passes, rising with `intellicount`, bursting where it
// lands.
#include <algorithm>

#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"

int32_t Fireball_prg(OPPN* rec) {
  const int32_t flight = rec->subcount != 0 ? rec->subcount : 1;
  rec->xpos = rec->saDestX + (rec->DestnX - rec->saDestX) * rec->count / flight;
  rec->ypos = rec->saDestY + (rec->DestnY - rec->saDestY) * rec->count / flight;
  if (rec->gfx != 0) rec->zadjust -= std::min(rec->intellicount, 20);
  rec->intellicount -= 2;
  if (rec->zadjust > 0) {
    rec->zadjust = 0;
    rec->main_prg.set(PRG_Animate_prg);
    InitSeq(rec, SeqEntryRef(SE_seqExplosionQuiet));
  }
  ++rec->count;
  RunSeq(rec);
  return 0;
}
