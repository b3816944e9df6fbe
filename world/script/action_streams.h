// The streams the action lists name as operands, and the hold-up started by satWaylay.
//
// Streams that satPerformSeq waits for end; those of the objects that work until they are taken
// away or killed (braziers, police beacons at the station, bribes, a bomb's fuse) loop, and the
// subaction that runs them never ends by itself. Signals:
// - seqActBombWait: the saboteur watches for the bomber, and after 240 ticks sets sqf_trigger,
//   which ends the list's wait after satCallHeli; then it goes on watching.
// - seqActDogWake and seqActDogAttack (run by satPerformSeq2): sqf_trigger when the dog is up,
//   and after its bites.
// - seqActWreck, seqActStrikeObject, seqActPlumbing, seqActPlantBomb, seqActArrest,
//   seqActRaidDoor: sqf_trigger at the moment of their work, which nothing waits for but a
//   list that runs them with satPerformSeq2.
#pragma once

#include "world/anim_frames.h"
#include "world/oppn.h"
#include "world/script/image_layout.h"
#include "world/script/named_streams.h"
#include "world/script/samples.h"

namespace seqsrc {

constexpr void EmitActionListStreams(ImageBuilder& b, ImageLabels& l) {
  using namespace anim;
  Label* e = l.entries;

  // Wrecking a building or its front, and what follows.
  e[SE_seqActWreck] = b.Here();
  b.SetLoop(3);
  Label blow = b.Here();
  EmitPoses(b, kTypeWorker, {{kRaise, 9}, {kStrike, 9}});
  b.RndSound(kSndBreakage);
  b.Loop(blow);
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeWorker, {{kStand, 6}});
  b.End();
  e[SE_seqActAfterWreck] =
      EmitOnce(b, kTypeWorker, {{kStandAlt, 12}, {kArmsUp, 9}, {kStand, 9}, {kStandAlt, 12}});
  e[SE_seqActWreckLoop] = b.Here();
  b.SetLoop(2);
  Label tap = b.Here();
  EmitPoses(b, kTypeWorker, {{kRaise, 9}, {kStrike, 6}});
  b.Sound(kSndHammer);
  b.Loop(tap);
  EmitPoses(b, kTypeWorker, {{kStand, 9}});
  b.End();
  e[SE_seqActStrikeObject] = b.Here();
  EmitPoses(b, kTypeWorker, {{kRaise, 9}, {kStrike, 9}});
  b.RndSound(kSndBreakage);
  EmitPoses(b, kTypeWorker, {{kRaise, 9}, {kStrike, 9}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeWorker, {{kStand, 6}});
  b.End();

  // Braziers burn for as long as they stand.
  Label burning = b.NewLabel();
  e[SE_seqActBrazierStart] = b.Here();
  EmitPoses(b, kTypeBrazier, {{kCrouch, 9}, {kStandAlt, 9}});
  e[SE_seqActBrazierLit] = b.Here();
  b.Place(burning);
  Label crackle = b.NewLabel();
  b.IfNeG(SG_SyncCount, 7, 0, crackle);
  b.Sound(kSndCrackle);
  b.Place(crackle);
  EmitPoses(b, kTypeBrazier, {{kStand, 6}, {kSpecialA, 6}, {kStandAlt, 6}, {kSpecialB, 6}});
  b.Jump(burning);

  // Police beacons: one at the station flashes for as long as it stands; one placed at a crime
  // flashes for 2400 ticks, then it is taken away.
  auto flash = [&b](int ticks) {
    EmitPoses(b, kTypeBeacon, {{kStand, ticks}, {kSpecialA, ticks}});
  };
  e[SE_seqActBeaconStart] = b.Here();
  b.Sound(kSndBell);
  b.Mark();
  flash(9);
  b.Back();
  e[SE_seqActBeaconPlaced] = b.Here();
  b.Sound(kSndWhistle);
  b.SetLoop(200);
  Label placed = b.Here();
  flash(6);
  b.Loop(placed);
  b.End();

  // A bribe glinting for as long as it lies there.
  e[SE_seqActBribe] = EmitLoop(b, kTypeBribe, {{kStand, 12}, {kSpecialA, 6}, {kStand, 12}});

  // The brute's rampage step and the start of its dervish.
  e[SE_seqActRampage] = b.Here();
  b.Sound(kSndRoar);
  EmitPoses(b, kTypeBruto, {{kRaise, 9}, {kStrike, 9}});
  b.Spawn(3);
  EmitPoses(b, kTypeBruto, {{kRaise, 6}, {kStrike, 9}, {kArmsUp, 12}});
  b.End();
  e[SE_seqActDervish] = b.Here();
  b.Sound(kSndWhoosh);
  b.SetLoop(4);
  Label spin = b.Here();
  EmitPoses(b, kTypeBruto, {{kSpecialA, 4}, {kSpecialB, 4}});
  b.Loop(spin);
  b.End();

  // A bomb's fuse burns until the bomb goes off (the subaction counts the time).
  e[SE_seqActBombCountdown] = b.Here();
  Label fizz = b.NewLabel();
  b.IfNeG(SG_SyncCount, 7, 0, fizz);
  b.Sound(kSndFuse);
  b.Place(fizz);
  EmitPoses(b, kTypeBomb, {{kStand, 6}, {kSpecialA, 6}, {kStandAlt, 6}, {kSpecialB, 6}});
  b.Jump(e[SE_seqActBombCountdown]);

  // The saboteur at work.
  e[SE_seqActPlumbing] = b.Here();
  b.SetLoop(3);
  Label wrench = b.Here();
  EmitPoses(b, kTypeSabot, {{kCrouch, 9}, {kSpecialA, 9}});
  b.Sound(kSndDrip);
  b.Loop(wrench);
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeSabot, {{kStand, 6}});
  b.End();
  e[SE_seqActPlantBomb] = b.Here();
  EmitPoses(b, kTypeSabot, {{kCrouch, 12}, {kSpecialB, 12}, {kCrouch, 12}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeSabot, {{kStand, 6}});
  b.End();
  e[SE_seqActBombWait] = b.Here();
  b.SetLoop(4);
  Label watch = b.Here();
  EmitPoses(b, kTypeSabot, {{kStandAlt, 30}, {kStand, 30}});
  b.Loop(watch);
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.Mark();
  EmitPoses(b, kTypeSabot, {{kStandAlt, 30}, {kArmsUp, 12}, {kStand, 30}});
  b.Back();

  // A ghost raising the dead on a block, and its end.
  e[SE_seqActInfest] = b.Here();
  b.Sound(kSndEerie);
  b.SetLoop(3);
  Label summon = b.Here();
  EmitPoses(b, kTypeGhost, {{kArmsUp, 9}, {kSpecialA, 9}});
  b.Loop(summon);
  b.End();
  e[SE_seqActInfestEnd] = EmitOnce(b, kTypeGhost, {{kSpecialB, 9}, {kStand, 9}});
  e[SE_seqActUninfest] = EmitOnce(b, kTypeGhost, {{kRecoil, 9}, {kStandAlt, 9}, {kStand, 6}});

  // The police.
  e[SE_seqActArrest] = b.Here();
  b.Sound(kSndWhistle);
  EmitPoses(b, kTypePolice, {{kArmsUp, 9}, {kRaise, 9}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypePolice, {{kStrike, 9}, {kStand, 6}});
  b.End();
  e[SE_seqActRaidDoor] = b.Here();
  EmitPoses(b, kTypePolice, {{kRaise, 9}});
  b.Sound(kSndKnock);
  EmitPoses(b, kTypePolice, {{kStrike, 6}, {kRaise, 6}});
  b.Sound(kSndKnock);
  EmitPoses(b, kTypePolice, {{kStrike, 9}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypePolice, {{kStand, 6}});
  b.End();

  // Handing over.
  e[SE_seqActHandOver] =
      EmitOnce(b, kTypeCousin, {{kCrouch, 9}, {kArmsUp, 12}, {kStand, 9}, {kStandAlt, 9}});

  // The hooker's show, in three parts.
  e[SE_seqActShow1] = b.Here();
  b.Sound(kSndMusic);
  EmitPoses(b, kTypeHooker, {{kSpecialA, 9}, {kSpecialB, 9}, {kSpecialA, 9}, {kSpecialB, 9}});
  b.End();
  e[SE_seqActShow2] = EmitOnce(
      b, kTypeHooker, {{kArmsUp, 9}, {kSpecialA, 9}, {kArmsUp, 9}, {kSpecialB, 9}});
  e[SE_seqActShow3] = b.Here();
  EmitPoses(b, kTypeHooker, {{kSpecialB, 9}, {kArmsUp, 12}});
  b.Sound(kSndFanfare);
  EmitPoses(b, kTypeHooker, {{kStand, 9}});
  b.End();

  // A zombie climbing out of the ground, and collapsing.
  e[SE_seqActRoamStart] = b.Here();
  b.Sound(kSndGroan);
  EmitPoses(b, kTypeZombie, {{kFallen, 12}, {kRising, 12}, {kCrouch, 9}, {kStand, 6}});
  b.End();
  e[SE_seqActRoamEnd] = b.Here();
  b.Sound(kSndGroan);
  EmitPoses(b, kTypeZombie, {{kRecoil, 9}, {kCrouch, 9}, {kFallen, 18}});
  b.End();

  // The guard dog.
  e[SE_seqActDogWake] = b.Here();
  EmitPoses(b, kTypeDog, {{kFallen, 9}, {kRising, 9}, {kStand, 6}});
  b.Sound(kSndBark);
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeDog, {{kStandAlt, 6}});
  b.End();
  e[SE_seqActDogAttack] = b.Here();
  for (int bite = 0; bite < 2; ++bite) {
    EmitPoses(b, kTypeDog, {{kRaise, 6}, {kStrike, 9}});
    b.Sound(kSndBark);
    b.Hit();
  }
  b.SetB(SEQ_FIELD(sqf_trigger));
  EmitPoses(b, kTypeDog, {{kStand, 6}});
  b.End();
  e[SE_seqActDogHome] = EmitOnce(b, kTypeDog, {{kStandAlt, 9}, {kCrouch, 9}, {kFallen, 12}});

  // A hood holding somebody up, until the hold-up is over.
  e[SE_seqActWaylay] = b.Here();
  b.RndSound(kSndVoices);
  b.SetLoop(8);
  Label threat = b.Here();
  EmitPoses(b, kTypeHoods, {{kRaise, 9}, {kStand, 9}});
  b.Loop(threat);
  b.End();
}

}  // namespace seqsrc
