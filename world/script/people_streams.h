// The action streams of every character type (ActionAnimTable).
//
// What each action does, and which of them signal the person program with sqf_trigger:
// - 0 walk: a four-frame stride (a, b, c, b) that loops; the walking subactions start it.
// - 1 run: one quick stride, again while the person runs fast (flags 0x10000), else walking.
// - 2 stand: standing for a random while, then one of the idle variants 3 to 6.
// - 3 to 6 idle variants (3 and 5 share a stream, as do 4 and 6): each ends by setting
//   sqf_trigger and standing again. That trigger is what ends every wait of the action lists
//   that stand and then wait (satStop, satWaitTrigger; satInitAction 3, satWaitTrigger) and what
//   sends an idle tenant, child or delivery man home.
// - 7 acknowledge (a selected person answering): arms up, then standing; no trigger.
// - 8 to 11 recoil: shaking, waiting while the knock-back moves the person, then sqf_recoil is
//   cleared and BACK returns to the mark of the stream the blow interrupted.
// - 12, 13 dying: falling, then the shared tail that lays the body down and ends.
// - 14, 15 knocked out: falling, the shared wait until the person may get up (GOSUB), getting
//   up, END.
// - 16, 17 attack: the blow's HIT, then sqf_trigger (the blow is done: satAttackHouse waits for
//   it), then guarding. Guarding is a plain loop that never signals, so that an attack waiting
//   for its next stroke is not ended by an idle variant.
// - 18 dance: a few steps, then sqf_trigger (a dancer's wait ends), then dancing on.
// - 20 beating on a door: a few knocks, END (satPerformAction and satBeatOnDoor wait for it).
// - 21 a pause: looking about for a while, then sqf_trigger and standing.
// - 22 for a person with a target house (targetSite set) a stroke at a fence panel, sqf_trigger
//   at the stroke, then guarding; for anybody else held up: hands up until sqf_gp0 is set (the
//   waylayer lets go), then sqf_trigger (ListWaylaid's wait ends) and standing.
// - 23 the heavier stroke at a fence of a computer team, sqf_trigger at the stroke, guarding.
#pragma once

#include "world/anim_frames.h"
#include "world/oppn.h"
#include "world/script/image_layout.h"
#include "world/script/samples.h"

namespace seqsrc {

using anim::Pose;

constexpr uint32_t kF2Held = 0x80;        // flags2: held by another person
constexpr uint32_t kF2WaitingUp = 0x800;  // flags2: knocked out and waiting to get up

// How a type's streams differ from the common pattern.
struct TypeTraits {
  int32_t type;
  int attackSound;  // -1: one of the blow samples
  bool debrisOnHit;  // spawn row 3 after the blow, a shudder and the signal
  int dieSound;      // -1: one of the fall samples
};

constexpr TypeTraits kTypeTraits[kAnimTypes] = {
    {0, -1, false, -1},          {1, -1, false, -1},
    {2, -1, false, -1},          {3, -1, false, -1},
    {4, -1, false, -1},          {5, -1, false, -1},
    {6, -1, false, -1},          {7, -1, false, -1},
    {8, -1, false, -1},          {9, kSndRoar, true, -1},
    {10, -1, false, -1},         {11, -1, false, -1},
    {12, -1, false, kSndEerie},  {13, -1, false, -1},
    {14, -1, false, -1},         {15, -1, false, kSndGroan},
    {16, -1, false, -1},         {17, -1, false, kSndScuttle},
    {18, kSndBark, false, kSndBark}, {19, -1, false, -1},
    {20, -1, false, -1},         {21, -1, false, -1},
    {22, -1, false, kSndThud},   {23, -1, false, -1},
    {24, -1, false, -1},         {25, -1, false, kSndThud},
    {26, -1, false, kSndCoins},  {27, -1, false, -1},
};

constexpr bool TraitsInOrder() {
  for (int t = 0; t < kAnimTypes; ++t)
    if (kTypeTraits[t].type != t) return false;
  return true;
}
static_assert(TraitsInOrder());

struct SharedPersonStreams {
  Label waitToGetUp;  // GOSUB subroutine of the knocked-out streams
  Label layDown;      // where every dying stream ends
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

  // The body, showing its last frame, comes down to the ground and lies there a while.
  s.layDown = b.Here();
  b.Delay(6);
  b.SetL(SEQ_FIELD(zadjust), 0);
  b.Delay(30);
  b.End();
  return s;
}

constexpr void EmitSound(ImageBuilder& b, int sample, bool blows) {
  if (sample >= 0)
    b.Sound(sample);
  else if (blows)
    b.RndSound(kSndBlows);
  else
    b.RndSound(kSndFalls);
}

// The streams of one type, for the actions its coverage row names.
constexpr void EmitPersonStreams(ImageBuilder& b, ImageLabels& l, int type,
                                 const SharedPersonStreams& shared) {
  const uint32_t covered = kActionCoverage[type].actions;
  const TypeTraits& traits = kTypeTraits[type];
  Label* row = l.actionAnim[type];
  auto f = [type](Pose pose) { return anim::PersonSprite(type, pose); };
  auto has = [covered](int action) { return ((covered >> action) & 1u) != 0; };

  // 12, 13: dying.
  row[actDie] = b.Here();
  b.Frame(6, f(anim::kRecoil));
  EmitSound(b, traits.dieSound, false);
  b.Frame(6, f(anim::kRising));
  b.Frame(9, f(anim::kFallen));
  b.Jump(shared.layDown);
  row[actDie2] = b.Here();
  b.Frame(6, f(anim::kStandAlt));
  b.Frame(6, f(anim::kCrouch));
  EmitSound(b, traits.dieSound, false);
  b.Frame(9, f(anim::kFallen));
  b.Jump(shared.layDown);
  if (!has(actWalk)) return;

  // 0: walking.
  row[actWalk] = b.Here();
  b.Frame(9, f(anim::kWalkA));
  b.Frame(9, f(anim::kWalkB));
  b.Frame(9, f(anim::kWalkC));
  b.Frame(9, f(anim::kWalkB));
  b.Back();

  // 1: running.
  row[actRun] = b.Here();
  Label stride = b.Here();
  b.Frame(3, f(anim::kRunA));
  b.Frame(3, f(anim::kWalkB));
  b.Frame(3, f(anim::kRunB));
  b.Frame(3, f(anim::kWalkB));
  b.IfEq(SEQ_FIELD(flags), OF_FASTSPEED, OF_FASTSPEED, stride);
  b.SetAction(actWalk);

  // 2: standing, then an idle variant.
  row[actStand] = b.Here();
  b.RndLoop(6, 2);
  Label pause = b.Here();
  b.Frame(30, f(anim::kStand));
  b.Loop(pause);
  b.SetAction(actIdle);

  // 3 to 6: idle variants, each signalling when it is over.
  row[actIdle] = row[actIdle3] = b.Here();
  b.Frame(12, f(anim::kStandAlt));
  b.Frame(9, f(anim::kStand));
  b.Frame(12, f(anim::kStandAlt));
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.SetAction(actStand);
  row[actIdle2] = row[actIdle4] = b.Here();
  b.Frame(9, f(anim::kStandAlt));
  b.Frame(15, f(anim::kArmsUp));
  b.Frame(9, f(anim::kStand));
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.SetAction(actStand);

  // 7: acknowledging.
  row[actAcknowledge] = b.Here();
  b.Frame(9, f(anim::kArmsUp));
  b.Frame(6, f(anim::kStand));
  b.Frame(9, f(anim::kArmsUp));
  b.SetAction(actStand);

  // 8 to 11: recoil.
  auto recoil = [&](Pose shake, Pose after) {
    Label start = b.Here();
    b.SetLoop(2);
    Label again = b.Here();
    b.Frame(3, f(anim::kRecoil));
    b.Frame(3, f(shake));
    b.Loop(again);
    Label moved = b.NewLabel();
    b.IfEq(SEQ_FIELD(mov_ptr), 0xFFFFFFFFu, 0, moved);
    Label sliding = b.Here();
    b.Delay(3);
    b.IfNe(SEQ_FIELD(mov_ptr), 0xFFFFFFFFu, 0, sliding);
    b.Place(moved);
    b.Frame(12, f(after));
    b.ClrB(SEQ_FIELD(sqf_recoil));
    b.Back();
    return start;
  };
  row[actRecoil] = row[actRecoil3] = recoil(anim::kStand, anim::kStandAlt);
  row[actRecoil2] = row[actRecoil4] = recoil(anim::kStandAlt, anim::kStand);

  // 14, 15: knocked out.
  row[actKnockedOut] = b.Here();
  b.Frame(6, f(anim::kRecoil));
  EmitSound(b, traits.dieSound, false);
  b.Frame(9, f(anim::kFallen));
  b.Gosub(shared.waitToGetUp);
  b.Frame(9, f(anim::kRising));
  b.Frame(6, f(anim::kStand));
  b.End();
  row[actKnockedOut2] = b.Here();
  b.Frame(6, f(anim::kCrouch));
  EmitSound(b, traits.dieSound, false);
  b.Frame(9, f(anim::kFallen));
  b.Gosub(shared.waitToGetUp);
  b.Frame(6, f(anim::kCrouch));
  b.Frame(9, f(anim::kRising));
  b.End();

  // Guarding after a blow: a loop that never signals.
  Label guard = b.NewLabel();
  if (has(actAttack)) {
    auto attack = [&](Pose windUp, int windUpTicks) {
      Label start = b.Here();
      b.Frame(windUpTicks, f(windUp));
      b.Frame(12, f(anim::kStrike));
      EmitSound(b, traits.attackSound, true);
      b.Hit();
      if (traits.debrisOnHit) {
        b.Spawn(3);
        b.SetLoop(2);
        Label shudder = b.Here();
        b.Frame(3, f(anim::kStrike));
        b.Frame(3, f(anim::kRaise));
        b.Loop(shudder);
      }
      b.SetB(SEQ_FIELD(sqf_trigger));
      b.Frame(6, f(anim::kStand));
      b.JumpMark(guard);
      return start;
    };
    row[actAttack] = attack(anim::kRaise, 9);
    row[actAttack2] = attack(anim::kStandAlt, 6);
  }
  auto stroke = [&](bool heavy) {
    b.Frame(9, f(anim::kRaise));
    if (heavy) {
      b.Frame(6, f(anim::kStrike));
      b.Frame(6, f(anim::kRaise));
    }
    b.Frame(9, f(anim::kStrike));
    b.RndSound(kSndBreakage);
    b.SetB(SEQ_FIELD(sqf_trigger));
    b.Frame(6, f(anim::kStand));
    b.JumpMark(guard);
  };
  if (has(actAttack) || has(actHeldUp) || has(actHeavyStroke)) {
    b.Place(guard);
    b.Frame(30, f(anim::kStand));
    b.Frame(12, f(anim::kStandAlt));
    b.Back();
  }

  if (has(actDance)) {  // dancing
    row[actDance] = b.Here();
    b.Sound(kSndMusic);
    b.SetLoop(6);
    Label step = b.Here();
    b.Frame(9, f(anim::kSpecialA));
    b.Frame(9, f(anim::kSpecialB));
    b.Loop(step);
    b.SetB(SEQ_FIELD(sqf_trigger));
    b.Mark();
    b.Frame(9, f(anim::kSpecialA));
    b.Frame(9, f(anim::kSpecialB));
    b.Back();
  }

  if (has(actBeatOnDoor)) {  // beating on a door
    row[actBeatOnDoor] = b.Here();
    b.SetLoop(3);
    Label knock = b.Here();
    b.Frame(6, f(anim::kRaise));
    b.Sound(kSndKnock);
    b.Frame(6, f(anim::kStrike));
    b.Loop(knock);
    b.Frame(9, f(anim::kStand));
    b.End();
  }

  if (has(actPause)) {  // a pause, looking about
    row[actPause] = b.Here();
    b.Frame(12, f(anim::kCrouch));
    b.Frame(18, f(anim::kStandAlt));
    b.Frame(12, f(anim::kCrouch));
    b.Frame(18, f(anim::kStandAlt));
    b.SetB(SEQ_FIELD(sqf_trigger));
    b.SetAction(actStand);
  }

  if (has(actHeldUp)) {
    row[actHeldUp] = b.Here();
    Label heldUp = b.NewLabel();
    if (has(actHeavyStroke)) {  // fence workers: a stroke when they have a target house
      b.IfEq(SEQ_FIELD(targetSite), 0xFFFFFFFFu, 0, heldUp);
      stroke(false);
    }
    b.Place(heldUp);
    b.Frame(9, f(anim::kRecoil));
    Label hands = b.Here();
    b.Frame(9, f(anim::kArmsUp));
    b.IfNB(SEQ_FIELD(sqf_gp0), hands);
    b.SetB(SEQ_FIELD(sqf_trigger));
    b.SetAction(actStand);
  }
  if (has(actHeavyStroke)) {
    row[actHeavyStroke] = b.Here();
    stroke(true);
  }
}

constexpr void EmitAllPersonStreams(ImageBuilder& b, ImageLabels& l) {
  SharedPersonStreams shared = EmitSharedPersonStreams(b);
  for (int type = 0; type < kAnimTypes; ++type)
    if (kActionCoverage[type].actions != 0) EmitPersonStreams(b, l, type, shared);
}

}  // namespace seqsrc
