// Bomb_prg: a bomb falling from the helicopter, faster each pass, that bursts where it lands and
// leaves a Bomb of its team counting down there.
#include <algorithm>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/object_programs.h"
#include "platform/balance.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/tasks.h"

namespace {

constexpr int32_t kTopFallSpeed = 8;
constexpr int32_t kGround = 8;
constexpr int32_t kBombOffset = 8;

void Land(OPPN* rec) {
  rec->zadjust = kGround;
  InitSeq(rec, SeqEntryRef(SE_seqExplosion));
  OPPN* bomb = LifeCalls.createOppn
                   ? LifeCalls.createOppn(rec->teamno, kCharBomb, rec->xpos + kBombOffset, rec->ypos + kBombOffset)
                   : nullptr;
  if (bomb) StartTask(bomb, 0, ListBombCountdown);
  rec->sqf_gp0 = 1;
}

}  // namespace

int32_t Bomb_prg(OPPN* rec) {
  RunMov(rec);
  RunSeq(rec);
  if (!rec->sqf_gp0) {
    rec->taskcount = std::clamp(rec->taskcount + 1, 0, kTopFallSpeed);
    rec->zadjust = std::min(rec->zadjust, INT32_MAX - kTopFallSpeed) + rec->taskcount;
    if (rec->zadjust > kGround) Land(rec);
  }
  if (!rec->seq_ptr) KillOppn(rec);
  return 0;
}
