// The programs of this machine's two person markers: the selection highlight of each selected
// person and the marker over the current person.
#include "platform/balance.h"
#include "world/anim_frames.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

namespace {
constexpr uint32_t kOppnHoldsOthers = 0x100;  // flags2
}  // namespace

int32_t Highlight_prg(OPPN* rec) {
  OPPN* person = rec->destOppn.get();
  if (!person || !person->sqf_selected || !rec->seq_ptr) {
    KillOppn(rec);
    return 0;
  }
  rec->xpos = person->xpos - 1;
  rec->ypos = person->ypos - 1;
  rec->scrnx = rec->xpos - rec->ypos;
  rec->scrny = (rec->xpos + rec->ypos) >> 1;
  RunSeq(rec);
  if (!rec->seq_ptr) KillOppn(rec);
  return 0;
}

int32_t Pointer_prg(OPPN* rec) {
  rec->zadjust = 0;
  RunMov(rec);
  const OPPN* person = CurrOppn;
  if (!person || (person->flags2 & kOppnHoldsOthers)) {
    rec->gfx = 0;
    return 0;
  }
  rec->scrnx = person->scrnx + 1;
  rec->scrny = person->scrny;
  const int32_t type = person->oppntype >= 0 && person->oppntype < kCharTypeCount ? person->oppntype : kCharDummy;
  rec->zadjust += person->zadjust - CHARACTERS[static_cast<size_t>(type)].carryHeight;
  rec->gfx = anim::kCurrentMarkerSprite;
  rec->teamremap = person->teamno;
  return 0;
}
