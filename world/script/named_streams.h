// Streams that code and the action lists start by name.
#pragma once

#include "world/oppn.h"
#include "world/script/frames.h"
#include "world/script/image_layout.h"

namespace seqsrc {

// Type rows whose frames a named person stream shows.
constexpr int kTypeWorker = 0;
constexpr int kTypeBruto = 9;
constexpr int kTypeSabot = 11;
constexpr int kTypeGhost = 12;
constexpr int kTypeHoods = 13;
constexpr int kTypeHooker = 14;
constexpr int kTypePolice = 16;
constexpr int kTypeCockroach = 17;
constexpr int kTypeDog = 18;
constexpr int kTypeBrazier = 22;
constexpr int kTypeBomb = 23;
constexpr int kTypeWaster = 24;
constexpr int kTypeBeacon = 25;
constexpr int kTypeBribe = 26;

// A person action played once: two poses, optionally signalling sqf_trigger, then END.
constexpr Label EmitOnce(ImageBuilder& b, int type, Pose first, Pose second, bool trigger) {
  Label start = b.Here();
  b.Frame(9, PersonFrame(type, first));
  b.Frame(9, PersonFrame(type, second));
  if (trigger) b.SetB(SEQ_FIELD(sqf_trigger));
  b.Frame(6, PersonFrame(type, kStandA));
  b.End();
  return start;
}

// A person action that loops until the person program starts another.
constexpr Label EmitLoop(ImageBuilder& b, int type, Pose first, Pose second) {
  Label start = b.Here();
  b.Frame(9, PersonFrame(type, first));
  b.Frame(9, PersonFrame(type, second));
  b.Back();
  return start;
}

constexpr void EmitTriggerStreams(ImageBuilder& b, ImageLabels& l) {
  // 120 ticks of blank frames, then the signal.
  l.entries[SE_seqWaitTrigger] = b.Here();
  for (int i = 0; i < 4; ++i) b.Frame(30, kBlank);
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();

  // Blank frames polling the trigger and the general-purpose flag.
  l.entries[SE_seqPollTrigger] = b.Here();
  b.Frame(3, kBlank);
  Label loop = b.Here();
  l.entries[SE_seqPollTriggerLoop] = loop;
  Label done = b.NewLabel();
  b.Frame(3, kBlank);
  b.IfB(SEQ_FIELD(sqf_trigger), done);
  b.IfB(SEQ_FIELD(sqf_gp0), done);
  b.Jump(loop);
  b.Place(done);
  b.End();
}

constexpr void EmitCodeStreams(ImageBuilder& b, ImageLabels& l) {
  Label* e = l.entries;
  e[SE_seqDieInHouse] = b.Here();
  b.Frame(20, kBlank);
  b.End();

  e[SE_seqHeliFlight] = b.Here();
  b.Frame(3, EffectFrame(60));
  b.Frame(3, EffectFrame(61));
  b.Back();
  e[SE_seqFallingBomb] = b.Here();
  b.Frame(3, EffectFrame(62));
  b.Back();
  e[SE_seqBombRelease] = b.Here();
  b.Frame(6, EffectFrame(63));
  b.Frame(6, EffectFrame(62));
  b.End();
  e[SE_seqLandingSplash] = b.Here();
  b.Frame(4, EffectFrame(64));
  b.Frame(4, EffectFrame(65));
  b.Frame(4, EffectFrame(66));
  b.End();

  // Reactions A to E.
  const Pose reaction[][2] = {{kStandB, kStandC},
                              {kStrike, kStandB},
                              {kDown, kStandA},
                              {kStandC, kStrike},
                              {kWalkA, kStandB}};
  for (int i = 0; i < 5; ++i)
    e[SE_seqReactionA + i] = EmitOnce(b, kTypeWorker, reaction[i][0], reaction[i][1], false);

  // Local markers.
  e[SE_seqMapCursor] = b.Here();
  b.Frame(9, MarkerFrame(0));
  b.Frame(9, MarkerFrame(1));
  b.Back();
  e[SE_seqHighlight] = b.Here();
  b.Frame(6, MarkerFrame(2));
  b.Frame(6, MarkerFrame(3));
  b.Back();
  e[SE_seqCurrentMarker] = b.Here();
  b.SetMov(e[SE_movMarkerBob]);
  b.Mark();
  b.Frame(12, MarkerFrame(4));
  b.Back();
}

constexpr void EmitActionListStreams(ImageBuilder& b, ImageLabels& l) {
  Label* e = l.entries;
  e[SE_seqActWreck] = EmitOnce(b, kTypeWorker, kStrike, kStandC, true);
  e[SE_seqActAfterWreck] = EmitLoop(b, kTypeWorker, kStandB, kStandA);
  e[SE_seqActWreckLoop] = EmitLoop(b, kTypeWorker, kStrike, kStandC);
  e[SE_seqActStrikeObject] = EmitOnce(b, kTypeWorker, kStrike, kStandB, true);
  e[SE_seqActBrazierStart] = EmitOnce(b, kTypeBrazier, kStandA, kStandB, false);
  e[SE_seqActBrazierLit] = EmitLoop(b, kTypeBrazier, kStandB, kStandC);
  e[SE_seqActBeaconStart] = EmitOnce(b, kTypeBeacon, kStandA, kStandB, false);
  e[SE_seqActBeaconPlaced] = EmitLoop(b, kTypeBeacon, kStandB, kStandC);
  e[SE_seqActBribe] = EmitLoop(b, kTypeBribe, kStandA, kStandB);
  e[SE_seqActRampage] = EmitOnce(b, kTypeBruto, kStrike, kWalkA, true);
  e[SE_seqActDervish] = EmitOnce(b, kTypeBruto, kWalkB, kStrike, false);
  e[SE_seqActBombCountdown] = EmitOnce(b, kTypeBomb, kStandA, kStandB, false);
  e[SE_seqActPlumbing] = EmitOnce(b, kTypeSabot, kStrike, kStandC, true);
  e[SE_seqActPlantBomb] = EmitOnce(b, kTypeSabot, kDown, kStandC, true);
  e[SE_seqActBombWait] = EmitOnce(b, kTypeSabot, kStandB, kStandC, false);
  e[SE_seqActInfest] = EmitOnce(b, kTypeCockroach, kStandB, kStandC, false);
  e[SE_seqActInfestEnd] = EmitOnce(b, kTypeCockroach, kStandC, kStandA, false);
  e[SE_seqActUninfest] = EmitOnce(b, kTypeWorker, kStrike, kStandB, false);
  e[SE_seqActArrest] = EmitOnce(b, kTypePolice, kStrike, kStandB, true);
  e[SE_seqActRaidDoor] = EmitOnce(b, kTypePolice, kStrike, kStandC, true);
  e[SE_seqActHandOver] = EmitOnce(b, kTypeWorker, kStandB, kStandC, false);
  e[SE_seqActShow1] = EmitOnce(b, kTypeHooker, kStandB, kStandC, false);
  e[SE_seqActShow2] = EmitOnce(b, kTypeHooker, kStandC, kStrike, false);
  e[SE_seqActShow3] = EmitOnce(b, kTypeHooker, kStrike, kStandB, false);
  e[SE_seqActRoamStart] = EmitOnce(b, kTypeGhost, kDown, kStandA, false);
  e[SE_seqActRoamEnd] = EmitOnce(b, kTypeGhost, kStandA, kDown, false);
  e[SE_seqActDogWake] = EmitOnce(b, kTypeDog, kDown, kStandA, false);
  e[SE_seqActDogAttack] = EmitOnce(b, kTypeDog, kStrike, kStandB, true);
  e[SE_seqActDogHome] = EmitOnce(b, kTypeDog, kWalkA, kWalkB, false);
  e[SE_seqActWaylay] = EmitOnce(b, kTypeHoods, kStrike, kStandC, false);
  e[SE_seqActPickWaste] = EmitOnce(b, kTypeWaster, kDown, kStandB, true);

  e[SE_seqActGunkPlaced] = b.Here();
  b.Frame(6, EffectFrame(24));
  b.Frame(6, EffectFrame(25));
  b.End();
  e[SE_seqActProductPlaced] = b.Here();
  b.Frame(6, EffectFrame(70));
  b.Frame(6, EffectFrame(71));
  b.End();
}

}  // namespace seqsrc
