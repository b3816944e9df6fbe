// Streams of objects other than persons: the spawn records, the explosion and fireballs, the
// small effect tables, the house animations and status icons, fires, spouts, drops, collapses
// and the money and marker effects.
//
// Objects whose frame the creator sets (dropping fence pieces and placed objects, collapsing map
// objects and houses, carried objects, the delivery marker) run streams without frame records:
// delays and movement only, so the creator's frame stays on show.
#pragma once

#include <initializer_list>
#include <iterator>

#include "world/anim_frames.h"
#include "world/script/image_layout.h"
#include "world/script/movement_streams.h"
#include "world/script/samples.h"

namespace seqsrc {

using anim::Effect;
using anim::EffectSprite;

// An effect's frames first..first+count-1, each `ticks` long, then END.
constexpr Label EmitEffect(ImageBuilder& b, Effect fx, uint32_t first, uint32_t count,
                           int ticks) {
  Label start = b.Here();
  for (uint32_t i = 0; i < count; ++i) b.Frame(ticks, EffectSprite(fx, first + i));
  b.End();
  return start;
}

// An effect's frames in a loop.
constexpr Label EmitEffectLoop(ImageBuilder& b, Effect fx, uint32_t first, uint32_t count,
                               int ticks) {
  Label start = b.Here();
  for (uint32_t i = 0; i < count; ++i) b.Frame(ticks, EffectSprite(fx, first + i));
  b.Back();
  return start;
}

// Each of `frames` (an effect's frames by number), `ticks` long, `times` over.
constexpr void EmitRepeats(ImageBuilder& b, Effect fx, std::initializer_list<uint32_t> frames, int ticks,
                           int times) {
  b.SetLoop(times);
  Label again = b.Here();
  for (uint32_t i : frames) b.Frame(ticks, EffectSprite(fx, i));
  b.Loop(again);
}

constexpr void EmitSpawnStreams(ImageBuilder& b, ImageLabels& l, const ObjectMoves& m) {
  SpawnLabels* s = l.spawn;

  // 0: a flash following its parent (a muzzle flash, a spray's mist).
  s[0] = {EmitEffect(b, anim::kFxMuzzle, 0, 2, 3), {}, PRG_Shrapnel_prg};

  // 1, 2: sparks and a puff that rise.
  for (int row : {1, 2}) {
    Effect fx = row == 1 ? anim::kFxSparks : anim::kFxPuff;
    s[row].anim = b.Here();
    b.SetMov(m.rise);
    b.Frame(4, EffectSprite(fx, 0));
    b.Frame(4, EffectSprite(fx, 1));
    b.Frame(4, EffectSprite(fx, 2));
    b.End();
    s[row].program = PRG_Animate_prg;
  }

  // 3: the stars of a blow.
  s[3] = {EmitEffect(b, anim::kFxStars, 0, 3, 3), {}, PRG_Animate_prg};

  // 4: a bullet flying until its program lands it, or as long as its flight lasts: sixteen
  // steps of 4 units, one per pass.
  s[4].anim = b.Here();
  EmitRepeats(b, anim::kFxBullet, {0, 1}, 3, 8);
  b.End();
  s[4].mov = EmitLegs(b, {{16, 4, 0}});
  s[4].program = PRG_Projectile_prg;

  // 5: an object tumbling away on an arc.
  s[5].anim = b.Here();
  b.SetMov(l.entries[SE_movArc]);
  b.SetLoop(10);
  Label tumble = b.Here();
  for (uint32_t i = 0; i < 4; ++i) b.Frame(3, EffectSprite(anim::kFxTumble, i));
  b.Loop(tumble);
  b.End();
  s[5].program = PRG_Animate_prg;

  // 6: a humming sound source, loud while near the view.
  s[6].anim = b.Here();
  Label audible = b.NewLabel();
  b.CallJ(CB_SeqNoteLoudness, audible);
  b.Place(audible);
  b.Sound(kSndHum);
  b.Frame(30, 0);
  b.End();
  s[6].program = PRG_SoundSeq_prg;

  // 7: a house effect that branches at random: smoke or sparks.
  s[7].anim = b.Here();
  Label sparks = b.NewLabel();
  b.IfRnd(1, 2, sparks);
  for (uint32_t i = 0; i < 3; ++i) b.Frame(6, EffectSprite(anim::kFxPuff, i));
  b.End();
  b.Place(sparks);
  for (uint32_t i = 0; i < 3; ++i) b.Frame(6, EffectSprite(anim::kFxSparks, i));
  b.End();
  s[7].program = PRG_Animate_prg;

  // 8: bits falling.
  s[8].anim = b.Here();
  b.SetMov(m.fall);
  b.Frame(4, EffectSprite(anim::kFxBits, 0));
  b.Frame(4, EffectSprite(anim::kFxBits, 1));
  b.Frame(16, EffectSprite(anim::kFxBits, 0));
  b.End();
  s[8].program = PRG_Animate_prg;

  // 9: the explosion; its second entry, 4 bytes in, skips the sound (fireballs).
  l.entries[SE_seqExplosion] = b.Here();
  b.Sound(kSndExplosion);
  l.entries[SE_seqExplosionQuiet] = b.Here();
  for (uint32_t i = 0; i < 6; ++i) b.Frame(i < 2 ? 3 : 4, EffectSprite(anim::kFxExplosion, i));
  b.End();
  s[9] = {l.entries[SE_seqExplosion], {}, PRG_Animate_prg};

  // 10: a cloud drifting along.
  s[10].anim = b.Here();
  b.SetMov(m.drift);
  b.Frame(5, EffectSprite(anim::kFxMist, 0));
  b.Frame(5, EffectSprite(anim::kFxMist, 1));
  b.Frame(5, EffectSprite(anim::kFxMist, 0));
  b.End();
  s[10].program = PRG_Animate_prg;

  // 11: the gunk blob, until its program lands it.
  s[11] = {EmitEffectLoop(b, anim::kFxGunk, 0, 2, 6), {}, PRG_Gunk_prg};

  // 12: a raised burst.
  s[12] = {EmitEffect(b, anim::kFxBang, 0, 2, 6), {}, PRG_Animate_prg};
}

constexpr void EmitEffectTables(ImageBuilder& b, ImageLabels& l) {
  // Chips flying off a wall a brute strikes.
  for (uint32_t i = 0; i < kHouseBlowEffects; ++i)
    l.houseBlow[i] = EmitEffect(b, anim::kFxChips, i, 3 - i, 4);
  // A house's destruction: the dust puff, then the damage of a quake: light, heavy, ruinous.
  l.houseDestroy[0] = l.entries[SE_seqDustPuff];
  for (uint32_t i = 0; i < 3; ++i) {
    l.houseDestroy[i + 1] = b.Here();
    b.SetLoop(static_cast<int>(i) + 1);
    Label shake = b.Here();
    b.Frame(5, EffectSprite(anim::kFxDamage, i));
    b.Frame(5, EffectSprite(anim::kFxDust, i));
    b.Loop(shake);
    b.End();
  }
  // The dust of a whirl.
  for (uint32_t i = 0; i < kWhirlEffects; ++i) l.whirl[i] = EmitEffect(b, anim::kFxWhirl, i, 3 - i, 3);
}

// The HOUSES rows with an animation: the material yards turn and hum, the factory sparks, the
// abodes flicker and the headquarters fly their flags. The objects stand at the far corner of
// the house (sqf_gp0 clear). Sounds come only on every eighth game step.
constexpr void EmitHouseAnimations(ImageBuilder& b, ImageLabels& l) {
  int n = 0;
  for (int type : anim::kAnimatedHouseTypes) {
    l.houseAnim[type] = b.Here();
    b.ClrB(SEQ_FIELD(sqf_gp0));
    b.Mark();
    Label quiet = b.NewLabel();
    b.IfNeG(SG_SyncCount, 7, 0, quiet);
    if (n < 3) b.Sound(kSndHum);
    b.Place(quiet);
    for (uint32_t i = 0; i < anim::kHouseAnimFrames; ++i)
      b.Frame(n < 3 ? 6 : 12, anim::HouseAnimSprite(n, i));
    b.Back();
    ++n;
  }
}

// The status icons over a house (the house object raised above it, sqf_gp0 set): the first state
// that holds is shown, blinking; nothing while the alternative building view is on.
constexpr void EmitHouseStatus(ImageBuilder& b, ImageLabels& l) {
  struct Check {
    SeqCallbackId test;
    anim::StatusIcon icon;
  };
  constexpr Check kChecks[] = {
      {CB_SeqIfOwnerHouseFlagD, anim::kIconGhost},
      {CB_SeqIfOwnerHouseFlagE, anim::kIconKidnap},
      {CB_SeqIfOwnerHouseFlagC, anim::kIconLeak},
      {CB_SeqIfOwnerHouseInfested, anim::kIconRoach},
      {CB_SeqIfOwnerHousePicket, anim::kIconPlacard},
      {CB_SeqIfOwnerHouseCounter, anim::kIconComplaint},
      {CB_SeqIfOwnerHoodsBusy, anim::kIconHoods},
      {CB_SeqIfOwnerHouseBusy, anim::kIconBars},
      {CB_SeqIfOwnerHouseFlagF, anim::kIconCordon},
      {CB_SeqIfOwnerHouseUpgrading, anim::kIconScaffold},
      {CB_SeqIfOwnerHouseDeliveries, anim::kIconParcel},
      {CB_SeqIfOwnerHouseFlagB, anim::kIconForSale},
      {CB_SeqIfOwnerHouseEmpty, anim::kIconToLet},
      {CB_SeqIfOwnerHouseFlagA, anim::kIconWorkshop},
      {CB_SeqIfSpfxBesideOwner, anim::kIconSign},
      {CB_SeqIfOwnerHouseVacated, anim::kIconRent},
      {CB_SeqIfOwnerHouseNotVacated, anim::kIconProduce},
  };
  auto show = [&b](anim::StatusIcon icon, Label loop) {
    b.Frame(24, anim::StatusSprite(icon));
    b.Frame(6, 0);
    b.Jump(loop);
  };

  l.entries[SE_seqHouseStatus] = b.Here();
  b.SetB(SEQ_FIELD(sqf_gp0));
  b.SetB(SEQ_FIELD(sqf_noflip));  // icons read the same whichever way the object faces
  b.SetMov(l.entries[SE_movHouseStatus]);
  Label loop = b.Here();
  Label hidden = b.NewLabel();
  b.IfNeG(SG_AltBuildingView, 0xFFFFFFFFu, 0, hidden);
  Label crime = b.NewLabel();
  b.CallJ(CB_SeqIfOwnerHouseCrime, crime);
  Label shown[std::size(kChecks)];
  for (size_t i = 0; i < std::size(kChecks); ++i) {
    shown[i] = b.NewLabel();
    b.CallJ(kChecks[i].test, shown[i]);
  }
  b.Place(hidden);
  b.Frame(15, 0);
  b.Jump(loop);
  for (size_t i = 0; i < std::size(kChecks); ++i) {
    b.Place(shown[i]);
    show(kChecks[i].icon, loop);
  }
  // The crime test leaves the level in activitycount: 1 and 2 rising, 0 the worst, 4 a raid.
  b.Place(crime);
  Label raid = b.NewLabel(), low = b.NewLabel(), mid = b.NewLabel();
  b.IfEq(SEQ_FIELD(activitycount), 0xFFFFFFFFu, 4, raid);
  b.IfEq(SEQ_FIELD(activitycount), 0xFFFFFFFFu, 1, low);
  b.IfEq(SEQ_FIELD(activitycount), 0xFFFFFFFFu, 2, mid);
  show(anim::kIconCrime3, loop);
  b.Place(raid);
  show(anim::kIconRaid, loop);
  b.Place(low);
  show(anim::kIconCrime1, loop);
  b.Place(mid);
  show(anim::kIconCrime2, loop);
}

// Fires, spouts, fireballs, money and the other effects that code starts by name.
constexpr void EmitObjectEffects(ImageBuilder& b, ImageLabels& l, const ObjectMoves& m) {
  Label* e = l.entries;

  // A house fire; while the house's water spout plays on it (sqf_gp0) it only smokes.
  e[SE_seqFlames] = b.Here();
  Label burning = b.Here();
  Label doused = b.NewLabel();
  b.IfB(SEQ_FIELD(sqf_gp0), doused);
  b.Frame(4, EffectSprite(anim::kFxFlame, 0));
  b.Frame(4, EffectSprite(anim::kFxFlame, 1));
  b.Sound(kSndCrackle);
  b.Frame(4, EffectSprite(anim::kFxFlame, 2));
  b.Frame(4, EffectSprite(anim::kFxFlame, 3));
  b.Jump(burning);
  b.Place(doused);
  b.Frame(6, EffectSprite(anim::kFxSmoke, 0));
  b.Frame(6, EffectSprite(anim::kFxSmoke, 1));
  b.Jump(burning);

  // A water spout rising and falling back.
  e[SE_seqWaterSpout] = b.Here();
  b.Sound(kSndSplash);
  for (uint32_t i : {0u, 1u, 2u, 3u, 2u, 3u, 2u, 1u, 0u}) b.Frame(4, EffectSprite(anim::kFxWaterSpout, i));
  b.End();

  // Three fireballs in flight, each turning its own way, until the program lands them.
  constexpr uint32_t kTurns[3][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 2, 1, 3}};
  for (int k = 0; k < 3; ++k) {
    e[SE_seqFireballA + k] = b.Here();
    for (uint32_t i : kTurns[k]) b.Frame(3 + k, EffectSprite(anim::kFxFireball, i));
    b.Back();
  }

  // Landing splash.
  e[SE_seqLandingSplash] = EmitEffect(b, anim::kFxSplash, 0, 4, 4);

  // A dust puff.
  e[SE_seqDustPuff] = EmitEffect(b, anim::kFxDust, 0, 4, 4);

  // Money: coins rising over a payment, a bribe or a reward.
  e[SE_seqMoney] = b.Here();
  b.SetB(SEQ_FIELD(sqf_noflip));
  b.SetMov(m.moneyRise);
  b.Sound(kSndCoins);
  b.SetLoop(4);
  Label coins = b.Here();
  for (uint32_t i = 0; i < 3; ++i) b.Frame(6, EffectSprite(anim::kFxMoney, i));
  b.Loop(coins);
  b.End();
  e[SE_seqReward] = b.Here();
  b.SetB(SEQ_FIELD(sqf_noflip));
  b.SetMov(m.rise);
  b.Sound(kSndFanfare);
  EmitRepeats(b, anim::kFxReward, {0, 1}, 5, 4);
  b.End();

  // The quake under a destroyed house; its end sets off the quake's damage.
  e[SE_seqEarthquake] = b.Here();
  b.Sound(kSndRumble);
  b.SetLoop(6);
  Label quake = b.Here();
  for (uint32_t i = 0; i < 3; ++i) b.Frame(4, EffectSprite(anim::kFxQuake, i));
  b.Loop(quake);
  b.End();

  // Small one-off effects at a door, a fence or a cell.
  e[SE_seqPartyEffect] = b.Here();
  b.Sound(kSndMusic);
  b.SetLoop(3);
  Label party = b.Here();
  for (uint32_t i = 0; i < 3; ++i) b.Frame(6, EffectSprite(anim::kFxParty, i));
  b.Loop(party);
  b.End();
  e[SE_TrapdoorScript] = EmitEffect(b, anim::kFxTrapdoor, 0, 3, 8);
  e[SE_seqExtortion] = b.Here();
  b.SetLoop(3);
  Label fist = b.Here();
  b.Frame(8, EffectSprite(anim::kFxExtortion, 0));
  b.Frame(8, EffectSprite(anim::kFxExtortion, 1));
  b.Loop(fist);
  b.End();
  e[SE_seqSafe] = b.Here();
  b.Frame(9, EffectSprite(anim::kFxSafe, 0));
  b.Sound(kSndThud);
  b.Frame(18, EffectSprite(anim::kFxSafe, 1));
  b.End();
  // A puff where a tenant was: the big puff its creator shows stays a moment, then the small one
  // rises.
  e[SE_LeavePuffScript] = b.Here();
  b.Delay(6);
  e[SE_PuffScript] = b.Here();
  b.SetMov(m.rise);
  for (uint32_t i = 0; i < 3; ++i) b.Frame(5, EffectSprite(anim::kFxPuff, i));
  b.End();
  e[SE_RentMoneyScript] = e[SE_seqMoney];
  e[SE_UnrestScript] = b.Here();
  b.SetMov(m.rise);
  b.RndSound(kSndVoices);
  EmitRepeats(b, anim::kFxBang, {0, 1}, 4, 6);
  b.End();
  e[SE_seqFenceStrike] = b.Here();
  b.RndSound(kSndBreakage);
  for (uint32_t i = 0; i < 3; ++i) b.Frame(4, EffectSprite(anim::kFxFenceStrike, i));
  b.End();
  // Waste taken up, seen on this machine only.
  e[SE_seqActPickWaste] = EmitEffect(b, anim::kFxWastePick, 0, 2, 6);
  // The debris of a wrecked object or fence piece; also the marker of a removal order.
  e[SE_seqRemovalEffect] = b.Here();
  for (uint32_t i = 0; i < 4; ++i) b.Frame(4, EffectSprite(anim::kFxDebris, i));
  b.End();

  // Drops: a fence piece or object falls into place from above. The watcher of a new site
  // clears the marks of its fence pieces once they have landed; a dropped object clears its own.
  Label drop = b.NewLabel();
  e[SE_seqFenceDrop] = b.Here();
  b.SetL(SEQ_FIELD(zadjust), static_cast<uint32_t>(-kDropHeight));
  b.SetMov(m.drop);
  b.Delay(kDropHeight / 4 * 3 + 3);
  b.End();
  e[SE_seqObjectDrop] = b.Here();
  b.Place(drop);
  b.SetL(SEQ_FIELD(zadjust), static_cast<uint32_t>(-kDropHeight));
  b.SetMov(m.drop);
  b.Delay(kDropHeight / 4 * 3 + 3);
  b.Call(CB_SeqClearSpfxUnderOppn);
  b.Delay(3);
  b.End();
  e[SE_seqDeliveryMarker] = drop;
  e[SE_seqActProductPlaced] = drop;
  // Gunk lands the same way and wobbles a while before it soaks away.
  e[SE_seqActGunkPlaced] = b.Here();
  b.SetL(SEQ_FIELD(zadjust), static_cast<uint32_t>(-kDropHeight));
  b.SetMov(m.drop);
  b.Delay(kDropHeight / 4 * 3 + 3);
  b.Call(CB_SeqClearSpfxUnderOppn);
  b.Delay(90);
  b.End();
  e[SE_seqSiteWatch] = b.Here();
  b.Delay(kDropHeight / 4 * 3 + 6);
  b.Call(CB_SeqClearSpfxAroundSite);
  b.Delay(3);
  b.End();

  // A map object or a house collapsing: it shakes and sinks into the ground. When the house's
  // object ends, its destructor frees the house.
  e[SE_seqCollapse] = b.Here();
  b.RndSound(kSndBreakage);
  b.SetLoop(3);
  Label shudder = b.Here();
  b.Move(1, 0);
  b.Delay(3);
  b.Move(-1, 0);
  b.Delay(3);
  b.Loop(shudder);
  b.SetMov(m.sink);
  b.Delay(39);
  b.End();

  // An object carried by a person: the frame is the object's, and the stream runs as long as
  // the carrier holds it.
  e[SE_seqCarriedObject] = b.Here();
  b.Delay(30);
  b.Back();

  // A tenant leaving an emptied house with a suitcase, and one fleeing a falling one.
  constexpr int kTenantM = 4;
  e[SE_seqTenantLeaves] = b.Here();
  b.SetMov(m.drift);
  for (int i = 0; i < 3; ++i) {
    b.Frame(9, anim::PersonSprite(kTenantM, anim::kWalkA));
    b.Frame(9, anim::PersonSprite(kTenantM, anim::kWalkB));
    b.Frame(9, anim::PersonSprite(kTenantM, anim::kWalkC));
    b.Frame(9, anim::PersonSprite(kTenantM, anim::kWalkB));
  }
  b.End();
  e[SE_seqTenantFlees] = b.Here();
  b.SetMov(m.drift);
  b.RndSound(kSndVoices);
  for (int i = 0; i < 5; ++i) {
    b.Frame(3, anim::PersonSprite(kTenantM, anim::kRunA));
    b.Frame(3, anim::PersonSprite(kTenantM, anim::kArmsUp));
    b.Frame(3, anim::PersonSprite(kTenantM, anim::kRunB));
  }
  b.End();
  // Nothing happens: the house is emptied without anybody leaving.
  e[SE_EmptyScript] = b.Here();
  b.Frame(3, 0);
  b.End();

  // Helicopters: the rotors turn; the police lift and the bomber.
  e[SE_seqHeliFlight] = b.Here();
  b.Sound(kSndRotor);
  b.SetLoop(20);
  Label rotor = b.Here();
  b.Frame(2, EffectSprite(anim::kFxHeli, 0));
  b.Frame(2, EffectSprite(anim::kFxHeli, 1));
  b.Loop(rotor);
  b.Jump(e[SE_seqHeliFlight]);
  e[SE_seqHeliBomber] = b.Here();
  b.Sound(kSndRotor);
  b.SetLoop(20);
  Label bomberRotor = b.Here();
  b.Frame(2, EffectSprite(anim::kFxBomber, 0));
  b.Frame(2, EffectSprite(anim::kFxBomber, 1));
  b.Loop(bomberRotor);
  b.Jump(e[SE_seqHeliBomber]);
  e[SE_seqFallingBomb] = b.Here();
  b.Sound(kSndFalling);
  Label falling = b.Here();
  b.Frame(3, EffectSprite(anim::kFxBomb, 0));
  b.Frame(3, EffectSprite(anim::kFxBomb, 1));
  b.Jump(falling);
  e[SE_seqBombRelease] = EmitEffect(b, anim::kFxBombFlash, 0, 2, 6);

  // The cage around a prisoner, its door swinging while the flag the cage program toggles is
  // set, until the prisoner is locked up (flags 0x800) or let go.
  constexpr uint32_t kImprisoned = 0x800;
  e[SE_seqCage] = b.Here();
  b.Sound(kSndZap);
  Label cage = b.Here();
  Label locked = b.NewLabel();
  b.PIfEq(SEQ_FIELD(destOppn), SEQ_FIELD(flags), kImprisoned, kImprisoned, locked);
  Label swing = b.NewLabel();
  b.IfB(SEQ_FIELD(sqf_gp0), swing);
  b.Frame(6, EffectSprite(anim::kFxCage, 0));
  b.Jump(cage);
  b.Place(swing);
  b.Frame(6, EffectSprite(anim::kFxCage, 1));
  b.Jump(cage);
  b.Place(locked);
  b.End();
}

}  // namespace seqsrc
