// The action streams of every character type (ActionAnimTable). Until the animation set is
// authored, every type gets the same pattern on its own frames: the worker's stand, walk and
// attack, the recoil, dying and knock-out as the game's code relies on them, and short
// type-specific actions that end.
#pragma once

#include "world/oppn.h"
#include "world/script/frames.h"
#include "world/script/image_layout.h"

namespace seqsrc {

constexpr uint32_t kF2Held = 0x80;        // flags2: held by another person
constexpr uint32_t kF2WaitingUp = 0x800;  // flags2: knocked out and waiting to get up
constexpr int kSampleBlowsFirst = 154;    // the four blow samples 154..157

struct SharedPersonStreams {
  Label waitToGetUp;  // GOSUB subroutine of the knocked-out streams
  Label lowerBody;    // where every dying stream ends
};

constexpr SharedPersonStreams EmitSharedPersonStreams(ImageBuilder& b) {
  SharedPersonStreams s;
  // Waits while the body settles, while it is held and until the person program sets sqf_gp0.
  s.waitToGetUp = b.Here();
  b.OrL(SEQ_FIELD(flags2), kF2WaitingUp);
  Label wait = b.Here();
  b.Delay(3);
  b.CallJ(CB_SeqWhileSettling, wait);
  b.IfEq(SEQ_FIELD(flags2), kF2Held, kF2Held, wait);
  b.IfNB(SEQ_FIELD(sqf_gp0), wait);
  b.AndL(SEQ_FIELD(flags2), ~kF2WaitingUp);
  b.Back();

  s.lowerBody = b.Here();
  b.Delay(12);
  b.End();
  return s;
}

// The streams of one type, for the actions its coverage row names.
constexpr void EmitPersonStreams(ImageBuilder& b, ImageLabels& l, int type,
                                 const SharedPersonStreams& shared) {
  const uint32_t covered = kActionCoverage[type].actions;
  Label* row = l.actionAnim[type];
  auto frame = [type](Pose pose) { return PersonFrame(type, pose); };
  auto has = [covered](int action) { return ((covered >> action) & 1u) != 0; };

  // 12, 13: dying, ending in the shared stream that lowers the body.
  row[12] = b.Here();
  b.Frame(6, frame(kStandA));
  b.Frame(9, frame(kDown));
  b.Jump(shared.lowerBody);
  row[13] = b.Here();
  b.Frame(9, frame(kDown));
  b.Jump(shared.lowerBody);
  if (!has(0)) return;

  // 0: stand, frames a, b, c, b looping back to the stream's start.
  Label stand = b.Here();
  row[0] = stand;
  b.Frame(9, frame(kStandA));
  b.Frame(9, frame(kStandB));
  b.Frame(9, frame(kStandC));
  b.Frame(9, frame(kStandB));
  b.Back();

  // 1: one walking cycle, again while walking fast, else standing.
  row[1] = b.Here();
  Label cycle = b.Here();
  b.Frame(3, frame(kWalkA));
  b.Frame(3, frame(kWalkB));
  b.Frame(3, frame(kWalkC));
  b.Frame(3, frame(kWalkB));
  b.IfEq(SEQ_FIELD(flags), OF_FASTSPEED, OF_FASTSPEED, cycle);
  b.SetAction(0);

  // 2: stand for a while, then an idle variant.
  row[2] = b.Here();
  b.RndLoop(6, 2);
  Label pause = b.Here();
  b.Frame(9, frame(kStandA));
  b.Loop(pause);
  b.SetAction(3);

  // 3 to 7: idle variants (3 and 5 share a stream, as do 4 and 6), then back to standing.
  row[3] = row[5] = b.Here();
  b.Frame(9, frame(kStandB));
  b.Frame(12, frame(kStandC));
  b.Frame(9, frame(kStandB));
  b.SetAction(0);
  row[4] = row[6] = b.Here();
  b.Frame(12, frame(kStandC));
  b.Frame(12, frame(kStandA));
  b.SetAction(0);
  row[7] = b.Here();
  b.Frame(6, frame(kStandB));
  b.Frame(6, frame(kStandA));
  b.Frame(6, frame(kStandB));
  b.SetAction(0);

  // 8 to 11: recoil. Shakes, waits while the knock-back moves the person, then returns to the
  // mark of the stream it interrupted.
  Label recoil = b.Here();
  row[8] = row[9] = row[10] = row[11] = recoil;
  b.SetLoop(2);
  Label shake = b.Here();
  b.Frame(3, frame(kDown));
  b.Frame(3, frame(kStandA));
  b.Loop(shake);
  Label moved = b.NewLabel();
  b.IfEq(SEQ_FIELD(mov_ptr), 0xFFFFFFFFu, 0, moved);
  Label sliding = b.Here();
  b.Delay(3);
  b.IfNe(SEQ_FIELD(mov_ptr), 0xFFFFFFFFu, 0, sliding);
  b.Place(moved);
  b.Frame(12, frame(kStandA));
  b.ClrB(SEQ_FIELD(sqf_recoil));
  b.Back();

  // 14, 15: knocked out: down, wait until the person may get up, get up.
  row[14] = row[15] = b.Here();
  b.Frame(6, frame(kDown));
  b.Gosub(shared.waitToGetUp);
  b.Frame(6, frame(kStandB));
  b.Frame(6, frame(kStandA));
  b.End();

  if (has(16)) {
    // 16, 17: attack; the blow lands with HIT.
    row[16] = b.Here();
    b.Frame(9, frame(kStrike));
    b.Frame(12, frame(kStandC));
    b.RndSound(
        {kSampleBlowsFirst, kSampleBlowsFirst + 1, kSampleBlowsFirst + 2, kSampleBlowsFirst + 3});
    b.Hit();
    if (type == 9) {  // Bruto: debris, a short loop, and the signal that the blow is done
      b.Spawn(3);
      b.SetLoop(2);
      Label shudder = b.Here();
      b.Frame(3, frame(kStrike));
      b.Frame(3, frame(kStandC));
      b.Loop(shudder);
      b.SetB(SEQ_FIELD(sqf_trigger));
    } else {
      b.Frame(6, frame(kStandA));
    }
    b.JumpMark(stand);
    row[17] = b.Here();
    b.Frame(6, frame(kStandC));
    b.Frame(12, frame(kStrike));
    b.RndSound({kSampleBlowsFirst, kSampleBlowsFirst + 2});
    b.Hit();
    b.Frame(6, frame(kStandA));
    b.JumpMark(stand);
  }

  // 18 to 23 other than 19 (the tool streams): type-specific actions that end.
  for (int action : {18, 20, 21, 22, 23}) {
    if (!has(action)) continue;
    row[action] = b.Here();
    b.Frame(9, frame(kStrike));
    b.Frame(9, frame(action % 2 ? kStandB : kStandC));
    b.Frame(6, frame(kStandA));
    b.End();
  }
}

constexpr void EmitAllPersonStreams(ImageBuilder& b, ImageLabels& l) {
  SharedPersonStreams shared = EmitSharedPersonStreams(b);
  for (int type = 0; type < kAnimTypes; ++type)
    if (kActionCoverage[type].actions != 0) EmitPersonStreams(b, l, type, shared);
}

}  // namespace seqsrc
