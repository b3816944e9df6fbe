// The objects of a fight: the projectile of a shot, which bursts where it meets a house, and the
// spirit over a person beaten for good, which hovers over the body while it dies, then rises and
// ends.
#include "world/anim_frames.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"

namespace {

constexpr int32_t kSiteWatched = 0x4;  // flags2 of a site
constexpr int32_t kHover = 16;
constexpr int32_t kRiseStep = 4;
constexpr int32_t kRiseEnd = -300;

int SpiritRow(const OPPN* body) {
  const HOUSE* site = body->currSite.get();
  if (!site) return 3;
  if (site->flags2 & kSiteWatched) return 0;
  const int32_t charges = static_cast<int8_t>(site->productCharges[1]) +
                          static_cast<int8_t>(site->productCharges[3]);
  return charges == 0 ? 2 : 1;
}

}  // namespace

int32_t Projectile_prg(OPPN* rec) {
  RunMov(rec);
  if (!rec->sqf_trigger) {
    const int32_t bx = rec->xpos >> 4;
    const int32_t by = rec->ypos >> 4;
    if (MapFlags && OnMap(bx, by) && (MapFlags[by * MapWidth + bx] & kMapHouse)) {
      InitSeq(rec, SeqEntryRef(SE_seqExplosion));
      SetMov(rec, SeqRef{0});
      rec->sqf_trigger = 1;
    }
  }
  RunSeq(rec);
  if (!rec->seq_ptr) KillOppn(rec);
  return 0;
}

int32_t Spirit_prg(OPPN* rec) {
  OPPN* body = rec->destOppn.get();
  if (body && (body->id == 0 || body->task == 1)) {
    rec->destOppn.set(nullptr);
    body = nullptr;
  }
  if (body) {
    // The frame follows the sub-steps, which every machine counts alike.
    const int column = static_cast<int>(LoopCounter % anim::kSpiritColumns);
    rec->frameno = anim::SpiritSprite(SpiritRow(body), column);
    rec->xpos = body->xpos;
    rec->ypos = body->ypos;
    rec->zadjust = body->zadjust - kHover;
    RunMov(rec);
    RunSeq(rec);
    return 0;
  }
  rec->frameno = anim::kSpiritRisingSprite;
  RunSeq(rec);
  rec->zadjust -= kRiseStep;
  if (rec->zadjust < kRiseEnd) KillOppn(rec);
  return 0;
}
