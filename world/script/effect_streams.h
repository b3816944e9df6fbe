// Streams of objects other than persons: the spawn records, the explosion, the small effect
// tables and the house animations.
#pragma once

#include "world/script/frames.h"
#include "world/script/image_layout.h"

namespace seqsrc {

constexpr int kSampleExplosion = 35;
constexpr int kSampleHum = 8;

// A short effect: frames first..first+count-1, each `duration` long, then END.
constexpr Label EmitEffect(ImageBuilder& b, uint32_t first, int count, int duration) {
  Label start = b.Here();
  for (int i = 0; i < count; ++i) b.Frame(duration, EffectFrame(first + static_cast<uint32_t>(i)));
  b.End();
  return start;
}

// A movement of `passes` equal steps.
constexpr Label EmitDrift(ImageBuilder& b, int passes, int dx, int dz) {
  Label start = b.Here();
  b.Repeat(passes);
  b.Step(dx, 0, dz);
  b.End();
  return start;
}

constexpr void EmitSpawnStreams(ImageBuilder& b, ImageLabels& l) {
  SpawnLabels* s = l.spawn;

  s[0] = {EmitEffect(b, 0, 2, 3), {}, PRG_Shrapnel_prg};  // a flash following its parent

  Label rise = EmitDrift(b, 12, 0, -1);
  for (int row : {1, 2}) {  // effects that rise
    s[row].anim = b.Here();
    b.SetMov(rise);
    b.Frame(4, EffectFrame(row == 1 ? 2u : 4u));
    b.Frame(4, EffectFrame(row == 1 ? 3u : 5u));
    b.Frame(4, EffectFrame(row == 1 ? 2u : 4u));
    b.End();
    s[row].program = PRG_Animate_prg;
  }

  s[3] = {EmitEffect(b, 6, 3, 3), {}, PRG_Animate_prg};  // the blow of an attack

  s[4].anim = b.Here();  // the projectile, flying until its program lands it
  b.Frame(3, EffectFrame(9));
  b.Back();
  s[4].mov = EmitDrift(b, 16, 4, 0);
  s[4].program = PRG_Projectile_prg;

  s[5].anim = b.Here();  // a thrown object arcing away
  b.SetMov(l.entries[SE_movArc]);
  b.SetLoop(10);
  Label tumble = b.Here();
  b.Frame(3, EffectFrame(10));
  b.Frame(3, EffectFrame(11));
  b.Loop(tumble);
  b.End();
  s[5].program = PRG_Animate_prg;

  s[6].anim = b.Here();  // a sound source that fades with distance
  Label audible = b.NewLabel();
  b.CallJ(CB_SeqNoteLoudness, audible);
  b.Place(audible);
  b.Sound(kSampleHum);
  b.Frame(30, kBlank);
  b.End();
  s[6].program = PRG_SoundSeq_prg;

  s[7].anim = b.Here();  // a house effect that branches at random
  Label other = b.NewLabel();
  b.IfRnd(1, 2, other);
  b.Frame(6, EffectFrame(12));
  b.Frame(6, EffectFrame(13));
  b.End();
  b.Place(other);
  b.Frame(6, EffectFrame(14));
  b.Frame(6, EffectFrame(15));
  b.End();
  s[7].program = PRG_Animate_prg;

  Label fall = EmitDrift(b, 8, 0, 2);
  s[8].anim = b.Here();  // a falling effect
  b.SetMov(fall);
  b.Frame(4, EffectFrame(16));
  b.Frame(4, EffectFrame(17));
  b.Frame(16, EffectFrame(16));
  b.End();
  s[8].program = PRG_Animate_prg;

  // The explosion; its second entry, 4 bytes in, skips the sound.
  l.entries[SE_seqExplosion] = b.Here();
  b.Sound(kSampleExplosion);
  l.entries[SE_seqExplosionQuiet] = b.Here();
  for (uint32_t f = 18; f < 22; ++f) b.Frame(3, EffectFrame(f));
  b.End();
  s[9] = {l.entries[SE_seqExplosion], {}, PRG_Animate_prg};

  Label drift = EmitDrift(b, 10, 1, 0);
  s[10].anim = b.Here();  // a moving effect
  b.SetMov(drift);
  b.Frame(5, EffectFrame(22));
  b.Frame(5, EffectFrame(23));
  b.End();
  s[10].program = PRG_Animate_prg;

  s[11].anim = b.Here();  // the gunk blob, until its program ends it
  b.Frame(6, EffectFrame(24));
  b.Frame(6, EffectFrame(25));
  b.Back();
  s[11].program = PRG_Gunk_prg;

  s[12] = {EmitEffect(b, 26, 2, 6), {}, PRG_Animate_prg};  // a raised effect
}

constexpr void EmitEffectTables(ImageBuilder& b, ImageLabels& l) {
  for (int i = 0; i < kHouseBlowEffects; ++i)
    l.houseBlow[i] = EmitEffect(b, 30 + 2 * static_cast<uint32_t>(i), 2, 4);
  for (int i = 0; i < kHouseDestroyEffects; ++i)
    l.houseDestroy[i] = EmitEffect(b, 36 + 2 * static_cast<uint32_t>(i), 2, 5);
  for (int i = 0; i < kWhirlEffects; ++i)
    l.whirl[i] = EmitEffect(b, 44 + 2 * static_cast<uint32_t>(i), 2, 3);
}

// The HOUSES rows with an animation: Cement, Brick, Steel, Gadget, Hoods, Nutter, Homebase1 and
// Homebase3.
constexpr int kAnimatedHouses[] = {0, 1, 2, 33, 38, 42, 44, 46};

constexpr void EmitHouseAnimations(ImageBuilder& b, ImageLabels& l) {
  uint32_t n = 0;
  for (int type : kAnimatedHouses) {
    l.houseAnim[type] = b.Here();
    b.Frame(12, HouseFrame(n));
    b.Frame(12, HouseFrame(n + 1));
    b.Back();
    n += 2;
  }
}

}  // namespace seqsrc
