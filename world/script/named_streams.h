// Person streams that code starts by name: the trigger streams, the reactions, the scripts of
// people going into houses, being carried, kidnapped, possessed or whirled, and the markers.
//
// Who sets sqf_trigger here:
// - seqWaitTrigger (the waiting script of a person entering a house): after 120 ticks.
// - seqPollTrigger (a party's guest inside): once the site holds no party any more.
// - seqPollTriggerLoop (a haunting ghost inside): once the site is no longer haunted.
// - the in-house scripts and the paid visit: once, after a stay of 120 ticks, then the person
//   goes on showing itself at its place in the house.
// - the reactions A to E (the action lists wait for them after PickReactionSeq): at their end.
// - seqKidnap (the lists wait for it after satKidnap): at its end.
#pragma once

#include <initializer_list>

#include "world/anim_frames.h"
#include "world/oppn.h"
#include "world/script/image_layout.h"
#include "world/script/samples.h"

namespace seqsrc {

using anim::PersonSprite;

// Type rows whose frames the named streams show.
constexpr int kTypeWorker = 0;
constexpr int kTypeFixer = 1;
constexpr int kTypeGangster = 2;
constexpr int kTypeCousin = 3;
constexpr int kTypeBruto = 9;
constexpr int kTypePriest = 10;
constexpr int kTypeSabot = 11;
constexpr int kTypeGhost = 12;
constexpr int kTypeHoods = 13;
constexpr int kTypeHooker = 14;
constexpr int kTypeZombie = 15;
constexpr int kTypePolice = 16;
constexpr int kTypeDog = 18;
constexpr int kTypeBrazier = 22;
constexpr int kTypeBomb = 23;
constexpr int kTypeWaster = 24;
constexpr int kTypeBeacon = 25;
constexpr int kTypeBribe = 26;

struct PoseFrame {
  anim::Pose pose;
  int ticks;
};

constexpr void EmitPoses(ImageBuilder& b, int type, std::initializer_list<PoseFrame> frames) {
  for (const PoseFrame& p : frames) b.Frame(p.ticks, PersonSprite(type, p.pose));
}

// A person stream played once on one type's frames, optionally signalling at its end.
constexpr Label EmitOnce(ImageBuilder& b, int type, std::initializer_list<PoseFrame> frames,
                         bool trigger = false) {
  Label start = b.Here();
  EmitPoses(b, type, frames);
  if (trigger) b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();
  return start;
}

// A person stream that loops until the program starts another.
constexpr Label EmitLoop(ImageBuilder& b, int type, std::initializer_list<PoseFrame> frames) {
  Label start = b.Here();
  EmitPoses(b, type, frames);
  b.Back();
  return start;
}

// The undesirables that react; any other type shows a hood's frames.
constexpr int kReactingTypes[] = {kTypeBruto, kTypePriest, kTypeSabot, kTypeGhost, kTypeHooker};

// A stream whose frames follow the record's type among the undesirables, ending with the trigger.
constexpr Label EmitReaction(ImageBuilder& b, std::initializer_list<PoseFrame> frames) {
  Label start = b.Here();
  Label done = b.NewLabel();
  Label own[std::size(kReactingTypes)];
  for (size_t i = 0; i < std::size(kReactingTypes); ++i) {
    own[i] = b.NewLabel();
    b.IfEq(SEQ_FIELD(oppntype), 0xFFFFFFFFu, static_cast<uint32_t>(kReactingTypes[i]), own[i]);
  }
  EmitPoses(b, kTypeHoods, frames);
  b.Jump(done);
  for (size_t i = 0; i < std::size(kReactingTypes); ++i) {
    b.Place(own[i]);
    EmitPoses(b, kReactingTypes[i], frames);
    b.Jump(done);
  }
  b.Place(done);
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();
  return start;
}

// A stay in a house: the person shows itself, signals once after 120 ticks and stays.
constexpr Label EmitInHouse(ImageBuilder& b, int type, anim::Pose second) {
  Label start = b.Here();
  EmitPoses(b, type, {{anim::kStand, 30}, {second, 30}, {anim::kStand, 30}, {second, 30}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.Mark();
  EmitPoses(b, type, {{anim::kStand, 30}, {second, 30}});
  b.Back();
  return start;
}

constexpr void EmitTriggerStreams(ImageBuilder& b, ImageLabels& l) {
  Label* e = l.entries;
  e[SE_seqWaitTrigger] = b.Here();
  for (int i = 0; i < 4; ++i) b.Frame(30, 0);
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();

  Label fire = b.NewLabel();
  e[SE_seqPollTrigger] = b.Here();
  Label party = b.Here();
  b.Frame(15, 0);
  b.CallJ(CB_SeqIfSiteParty, party);
  b.Jump(fire);
  e[SE_seqPollTriggerLoop] = b.Here();
  b.Frame(15, 0);
  b.CallJ(CB_SeqIfNoSiteOrSiteFlagClear, fire);
  b.Jump(e[SE_seqPollTriggerLoop]);
  b.Place(fire);
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();
}

constexpr void EmitPeopleCodeStreams(ImageBuilder& b, ImageLabels& l) {
  using namespace anim;
  Label* e = l.entries;

  // Dying inside a house: nothing to see.
  e[SE_seqDieInHouse] = b.Here();
  b.Frame(20, 0);
  b.End();

  // The five reactions: cheering, shrugging, urging on, shaking a fist, jeering.
  e[SE_seqReactionA] = EmitReaction(b, {{kArmsUp, 9}, {kStand, 6}, {kArmsUp, 9}, {kStand, 6}});
  e[SE_seqReactionB] = EmitReaction(b, {{kStandAlt, 12}, {kStand, 9}, {kStandAlt, 12}});
  e[SE_seqReactionC] = EmitReaction(b, {{kRaise, 9}, {kStrike, 9}, {kRaise, 9}, {kStand, 6}});
  e[SE_seqReactionD] =
      EmitReaction(b, {{kRaise, 6}, {kStand, 6}, {kRaise, 6}, {kStand, 6}, {kRaise, 6}});
  e[SE_seqReactionE] = EmitReaction(b, {{kSpecialA, 9}, {kSpecialB, 9}, {kSpecialA, 9}});

  // In houses.
  e[SE_seqInHouseWorker] = EmitInHouse(b, kTypeWorker, kStandAlt);
  e[SE_seqInHousePolice] = EmitInHouse(b, kTypePolice, kStandAlt);
  e[SE_seqInHouseGangster] = EmitInHouse(b, kTypeGangster, kRaise);
  e[SE_seqInHouseResidential] = EmitInHouse(b, kTypeCousin, kArmsUp);
  e[SE_seqInHouseOther] = EmitInHouse(b, kTypeCousin, kCrouch);
  e[SE_seqPaidVisit] = b.Here();
  b.Sound(kSndCoins);
  EmitInHouse(b, kTypeWaster, kArmsUp);

  // A hood carrying off a tenant: the struggle inside, then the signal.
  e[SE_seqKidnap] = b.Here();
  b.RndSound(kSndVoices);
  EmitPoses(b, kTypeHoods, {{kRaise, 15}, {kStrike, 15}, {kCrouch, 15}, {kArmsUp, 15}});
  b.SetB(SEQ_FIELD(sqf_trigger));
  b.End();
  // The kidnapped person, held up high, waving: its own type's acknowledging arms.
  e[SE_seqKidnapCarried] = b.Here();
  b.SetMov(e[SE_movKidnapCarried]);
  b.SetAction(actAcknowledge);

  // A ghost over its victim, as long as the possession lasts.
  e[SE_seqPossess] = b.Here();
  b.Sound(kSndEerie);
  b.Mark();
  EmitPoses(b, kTypeGhost, {{kSpecialA, 9}, {kArmsUp, 9}, {kSpecialB, 9}, {kArmsUp, 9}});
  b.Back();
  // A ghost showing itself in the grounds of a haunted house.
  e[SE_seqHauntGhost] = b.Here();
  b.Sound(kSndEerie);
  EmitPoses(b, kTypeGhost, {{kRising, 9}, {kArmsUp, 12}, {kSpecialA, 9}, {kSpecialB, 9},
                            {kSpecialA, 9}, {kArmsUp, 12}, {kRising, 9}});
  b.End();

  // The brute's whirl: a wind-up (during which sqf_gp0 keeps the program from restarting it),
  // then spinning.
  e[SE_seqWhirl] = b.Here();
  b.SetB(SEQ_FIELD(sqf_gp0));
  b.Sound(kSndWhoosh);
  EmitPoses(b, kTypeBruto, {{kRaise, 6}, {kSpecialA, 4}, {kSpecialB, 4}});
  b.ClrB(SEQ_FIELD(sqf_gp0));
  b.Mark();
  EmitPoses(b, kTypeBruto, {{kSpecialA, 3}, {kSpecialB, 3}});
  b.Back();

  // A bomb being carried, its fuse fizzing.
  e[SE_seqCarriedBomb] = b.Here();
  b.Sound(kSndFuse);
  b.Mark();
  EmitPoses(b, kTypeBomb, {{kStand, 4}, {kStandAlt, 4}});
  b.Back();
}

// The markers of this machine: map cursor, selection ring, current-person arrow, order markers,
// and the sound of a repair.
constexpr void EmitLocalStreams(ImageBuilder& b, ImageLabels& l) {
  using namespace anim;
  Label* e = l.entries;
  e[SE_seqMapCursor] = b.Here();
  b.Frame(9, EffectSprite(kFxCursor, 0));
  b.Frame(9, EffectSprite(kFxCursor, 1));
  b.Back();
  e[SE_seqHighlight] = b.Here();
  b.Frame(6, EffectSprite(kFxHighlight, 0));
  b.Frame(6, EffectSprite(kFxHighlight, 1));
  b.Back();
  e[SE_seqCurrentMarker] = b.Here();
  b.SetMov(e[SE_movMarkerBob]);
  b.Mark();
  b.Frame(12, kCurrentMarkerSprite);
  b.Back();
  e[SE_seqDestinationMarker] = b.Here();
  b.SetB(SEQ_FIELD(sqf_noflip));
  b.SetLoop(2);
  Label dest = b.Here();
  for (uint32_t i = 0; i < 4; ++i) b.Frame(4, EffectSprite(kFxDestination, i));
  b.Loop(dest);
  b.End();
  e[SE_seqGotoMarker] = b.Here();
  b.SetB(SEQ_FIELD(sqf_noflip));
  b.SetLoop(8);
  Label go = b.Here();
  b.Frame(6, EffectSprite(kFxGoto, 0));
  b.Frame(6, EffectSprite(kFxGoto, 1));
  b.Loop(go);
  b.End();
  e[SE_seqRepairSound] = b.Here();
  b.SetLoop(3);
  Label tap = b.Here();
  b.Sound(kSndHammer);
  b.Frame(9, 0);
  b.Sound(kSndDrill);
  b.Frame(12, 0);
  b.Loop(tap);
  b.End();
}

}  // namespace seqsrc
