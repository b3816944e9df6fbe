// Gunk_prg: a blob of gunk thrown at the nearest ghost, or at a random point near by when there
// is none; a ghost it lands on gives up its action.
#include <cstdlib>

#include "behaviour/object_programs.h"
#include "behaviour/undesirables.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/thrown_flight.h"

namespace {

constexpr int32_t kFlight = 30;
constexpr int32_t kRiseSpeed = 30;
constexpr int32_t kReach = 256;      // |dx| + |dy| of a ghost it aims at
constexpr int32_t kScatter = 128;    // a blob without a ghost lands -64 .. 63 off
constexpr int32_t kHitReach = 16;
constexpr int32_t kActionEnding = 0x0600;  // actioncode: aborted or caught

OPPN* NearestGhost(const OPPN* rec) {
  OPPN* best = nullptr;
  int32_t bestDistance = kReach;
  for (OPPN* c = OppnList->nextchar.get(); c && c->nextchar; c = c->nextchar.get()) {
    if (c->oppntype != kCharGhost) continue;
    const int32_t d = std::abs(c->xpos - rec->xpos) + std::abs(c->ypos - rec->ypos);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

void Aim(OPPN* rec) {
  rec->subcount = kFlight;
  rec->intellicount = kRiseSpeed;
  rec->flags |= OF_QUIETUNSEEN;
  rec->count = 0;
  rec->zadjust = 0;
  rec->saDestX = rec->xpos;
  rec->saDestY = rec->ypos;
  if (OPPN* ghost = NearestGhost(rec)) {
    rec->DestnX = ghost->xpos;
    rec->DestnY = ghost->ypos;
    rec->destOppn.set(ghost);
    return;
  }
  rec->DestnX = rec->xpos + static_cast<int32_t>(SyncRandom(kScatter)) - kScatter / 2;
  rec->DestnY = rec->ypos + static_cast<int32_t>(SyncRandom(kScatter)) - kScatter / 2;
}

void Splash(OPPN* rec) {
  OPPN* ghost = LivePerson(rec->destOppn);
  if (ghost && std::abs(ghost->xpos - rec->xpos) < kHitReach &&
      std::abs(ghost->ypos - rec->ypos) < kHitReach && ghost->oppntype == kCharGhost &&
      (ghost->actioncode & kActionEnding) == 0)
    AbortUndesAction(ghost);
  rec->destOppn.set(nullptr);
}

}  // namespace

int32_t Gunk_prg(OPPN* rec) {
  if (rec->gfx == 0) Aim(rec);
  FlyThrown(rec, SeqEntryRef(SE_seqExplosion), Splash);
  return 0;
}
