// Winch_prg: the rope hanging from a helicopter (its destOppn), as long as the helicopter's winch
// length (`taskcount`), one rope sprite per length band.
#include "world/anim_frames.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"

namespace {

constexpr int32_t kRopeLengths[] = {10, 28, 46, 64, 82, 100, 118};
constexpr int32_t kRopeTop = 128;

uint32_t RopeBand(int32_t length) {
  uint32_t band = 0;
  for (int32_t edge : kRopeLengths)
    if (length > edge) ++band;
  return band;
}

}  // namespace

int32_t Winch_prg(OPPN* rec) {
  const OPPN* heli = LiveRunning(rec->destOppn, PRG_Zeppelin_prg);
  if (!heli || heli->taskcount == 0) {
    KillOppn(rec);
    RunSeq(rec);
    return 0;
  }
  rec->xpos = heli->xpos + heli->saDestX - 1;
  rec->ypos = heli->ypos + heli->saDestY - 1;
  rec->zadjust = heli->zadjust + heli->yadjust + heli->taskcount + kRopeTop;
  rec->frameno = anim::kRopeSprite + RopeBand(heli->taskcount);
  RunSeq(rec);
  return 0;
}
