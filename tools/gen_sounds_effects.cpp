// The synthesised effects, one recipe per stem, each shaped for what its name says.
#include <cmath>

#include "tools/gen_sounds_internal.h"
#include "tools/sound_shapes.h"

namespace tools {
namespace {

using namespace snd;

// --- pieces ---

Wave Bell(float hz, float seconds) {
  // The partials are not whole multiples of the base, which makes the tone metallic: 880 Hz also
  // sounds at 1760, about 2429, 4752 and 7858 Hz. The short fade-in avoids a click at the start.
  Wave w = Partials(seconds, hz, {1.0f, 2.0f, 2.76f, 5.40f, 8.93f}, {1.0f, 0.5f, 0.6f, 0.3f, 0.15f},
                    seconds / 3);
  FadeIn(w, 0.002f);
  return w;
}

// More and closer partials than Bell and a faster decay, so it sounds like struck plate rather
// than a ringing bell. The 20 ms of high-passed noise is the moment of contact.
Wave Clang(float hz, float seconds) {
  Wave w = Partials(seconds, hz, {1.0f, 1.47f, 2.09f, 2.56f, 3.72f, 4.9f},
                    {1.0f, 0.8f, 0.6f, 0.5f, 0.4f, 0.3f}, seconds / 4);
  Wave hit = Noise(0.02f, 7);
  HighPass(hit, 2000);
  Mix(w, hit, 0, 0.6f);
  return w;
}

// A struck body: a falling sine with a burst of filtered noise.
Wave Thump(float hz, float seconds, float noiseHz, uint32_t seed) {
  // The pitch starts at 2.5 times `hz`, drops within about a tenth of a second and drifts to 0.7
  // times at the end. Thump(140, 0.25, ...) starts at 350 Hz, is near 132 Hz after 0.1 s and ends
  // at 98 Hz.
  Wave w = Tone(seconds, [hz, seconds](float t) {
    return hz * (1.0f + 1.5f * std::exp(-t * 30)) * (1 - 0.3f * t / seconds);
  });
  Decay(w, seconds / 4);
  Wave n = Noise(seconds * 0.5f, seed);
  LowPass(n, noiseHz);
  Decay(n, seconds / 10);
  Mix(w, n, 0, 0.8f);
  FadeIn(w, 0.001f);
  return w;
}

// Band-passed noise gives the snap and a weaker tone at the same frequency gives it a pitch. Both
// die away well within `seconds`.
Wave Click(float hz, float seconds, uint32_t seed) {
  Wave w = Noise(seconds, seed);
  BandPass(w, hz, 3.0f);
  Decay(w, seconds / 5);
  Wave t = Tone(seconds, hz);
  Decay(t, seconds / 6);
  Mix(w, t, 0, 0.5f);
  return w;
}

Wave Whoosh(float seconds, float from, float to, uint32_t seed) {
  Wave w = Noise(seconds, seed);
  // The cutoff moves in a straight line from `from` to `to`; a `to` below `from` makes the sound
  // sink instead of rise. The half-sine envelope starts and ends at zero, so copies can be joined
  // without clicks.
  SweepLowPass(
      w, [=](float t) { return from + (to - from) * t / seconds; }, 2.0f);
  Envelope(w, [seconds](float t) { return std::sin(kPi * t / seconds); });
  return w;
}

// Three layers: noise low-passed twice, an 80 ms crack at the front and a boom falling from 90
// towards 30 Hz. The crack uses seed + 1 so that it is not the same noise again. Envelope and
// saturation come after the mixing, so they bind the layers into one blast.
Wave Rumble(float seconds, float hz, uint32_t seed) {
  Wave w = Noise(seconds, seed);
  LowPass(w, hz, 0.9f);
  LowPass(w, hz * 1.5f);
  Wave crack = Noise(0.08f, seed + 1);
  Decay(crack, 0.03f);
  Mix(w, crack, 0, 1.5f);
  Wave boom = Tone(seconds, [](float t) { return 60.0f * std::exp(-t * 2) + 30; });
  Decay(boom, seconds / 3);
  Mix(w, boom, 0, 0.8f);
  Attack(w, 0.005f, seconds / 3.5f);
  Saturate(w, 2.0f);
  return w;
}

// Both layers follow `body`: the noise is cut at eight times it, and the tone falls from three
// times it. For 180 that means a 1440 Hz cutoff and a drop from 540 to 180 Hz.
Wave Shot(float seconds, float body, uint32_t seed) {
  Wave w = Noise(seconds, seed);
  LowPass(w, body * 8);
  Attack(w, 0.001f, seconds / 6);
  Wave b = Tone(seconds, [body](float t) { return body * (1 + 2 * std::exp(-t * 40)); });
  Decay(b, seconds / 5);
  Mix(w, b, 0, 0.9f);
  Saturate(w, 3.0f);
  return w;
}

// Starts from an empty wave that Mix lengthens as copies are added. Copies longer than `every`
// overlap and add up: six of 0.25 s spaced by 0.12 s last 0.85 s. A count of 0 gives an empty
// wave.
Wave Repeat(const Wave& one, int count, float every, float gain = 1.0f) {
  Wave w;
  for (int i = 0; i < count; ++i) Mix(w, one, i * every, gain);
  return w;
}

Wave Notes(const std::vector<int>& notes, float each, snd::Shape shape, float decay) {
  Wave w;
  for (size_t i = 0; i < notes.size(); ++i) {
    // Each note sounds for one and a half steps, so its tail runs under the next one. Five notes
    // of 0.1 s thus last 0.55 s.
    Wave n = Tone(each * 1.5f, NoteHz(notes[i]), shape);
    Attack(n, 0.005f, decay);
    LowPass(n, 3000);
    Mix(w, n, i * each);
  }
  return w;
}

// Strokes alternate between a brighter push at 3400 Hz and a duller pull at 2600 Hz. Each starts
// at 95% of the stroke before, which hides the gap between them. The fast sine in the envelope,
// about 29 beats a second, gives the rasp of the teeth.
Wave Saw(int strokes, float stroke, uint32_t seed) {
  Wave w;
  for (int i = 0; i < strokes; ++i) {
    Wave s = Noise(stroke, seed + i);
    BandPass(s, i % 2 ? 2600.0f : 3400.0f, 1.5f);
    Envelope(s, [stroke](float t) {
      return std::sin(kPi * t / stroke) * (0.7f + 0.3f * std::sin(t * 180));
    });
    Mix(w, s, i * stroke * 0.95f);
  }
  return w;
}

// The pitch sways 7 times a second by the fraction `wobble`; 0 keeps it steady. The low-pass at
// eight times `hz` takes the edge off the square and saw shapes.
Wave Buzz(float seconds, float hz, float wobble, snd::Shape shape) {
  Wave w = Tone(
      seconds, [=](float t) { return hz * (1 + wobble * std::sin(2 * kPi * 7 * t)); }, shape);
  LowPass(w, hz * 8);
  FadeIn(w, 0.02f);
  FadeOut(w, 0.05f);
  return w;
}

// A low thump with 30 ms of brighter noise on top; seed + 9 keeps the slap from repeating the
// thump's noise.
Wave Punch(float hz, uint32_t seed) {
  Wave w = Thump(hz, 0.22f, 900, seed);
  Wave slap = Noise(0.03f, seed + 9);
  BandPass(slap, 1800, 1.0f);
  Decay(slap, 0.01f);
  Mix(w, slap, 0, 0.7f);
  return w;
}

// A dance loop of `bars` four-beat bars at `bpm`, ending exactly on the bar so it repeats cleanly.
Wave DanceLoop(float bpm, int bars, int root) {
  float beat = 60.0f / bpm;
  // The full length is laid down first, so the loop is the right length even where nothing sounds
  // at its end. At 128 bpm a beat is 0.46875 s and two bars are 3.75 s.
  Wave w = Silence(beat * 4 * bars);
  Wave kick = Tone(0.25f, [](float t) { return 50 + 120 * std::exp(-t * 35); });
  Attack(kick, 0.001f, 0.08f);
  Wave hat = Noise(0.05f, 3);
  HighPass(hat, 7000);
  Decay(hat, 0.015f);
  // Steps above the root in semitones, one for each bar. A two-bar loop stays on the root; only a
  // third bar would move up by 7.
  const int bass[] = {0, 0, 7, 5};
  for (int b = 0; b < bars * 4; ++b) {
    Mix(w, kick, b * beat);
    Mix(w, hat, b * beat + beat / 2, 0.5f);
    // The bass plays between the kicks, together with the hat, and jumps an octave on every second
    // beat.
    Wave n = Tone(beat * 0.45f, NoteHz(root + bass[(b / 4) % 4] + (b % 2 ? 12 : 0)), Shape::kSaw);
    LowPass(n, 900);
    Attack(n, 0.005f, beat * 0.3f);
    Mix(w, n, b * beat + beat / 2, 0.4f);
  }
  // Cuts whatever rings past the bar line; an extra tail would put the repeat out of time.
  w.resize(Frames(beat * 4 * bars));
  return w;
}

// Sets the loudest sample to `peak`, so the gains inside a recipe only balance its layers against
// each other. Recipes pass a different peak where the whole effect should be louder or softer than
// the others.
Wave Finish(Wave w, float peak = 0.8f) {
  Normalise(w, peak);
  return w;
}

// --- recipes ---

struct Recipe {
  // `make` is a plain function pointer, so a recipe's lambda can't capture anything; values must
  // be written inside it. Noise seeds are fixed numbers, so a recipe repeats the same noise on
  // every run.
  const char* stem;
  Wave (*make)();
};

// SynthesiseEffect searches this table by stem and takes the first match. A wordless effect in the
// game's sample table needs a row here, otherwise BuildSounds throws.
const Recipe kRecipes[] = {
    {"BELL1", [] { return Finish(Bell(880, 1.6f)); }},
    {"BELL2",
     [] {
       return Finish(Concat({Bell(660, 0.5f), Bell(523, 1.2f)}));
     }},
    {"BELL3", [] { return Finish(Repeat(Bell(1320, 0.25f), 6, 0.12f)); }},
    {"BELL4", [] { return Finish(Bell(392, 2.2f)); }},
    {"BFENCE",
     [] {
       Wave w;
       // Five cracks rising from 700 to 1500 Hz. The extra 0.02 s on odd ones makes the rhythm
       // uneven: they fall at 0, 0.09, 0.14, 0.23 and 0.28 s.
       for (int i = 0; i < 5; ++i) {
         Wave c = Noise(0.12f, 20 + i);
         BandPass(c, 700 + 200 * i, 2.0f);
         Decay(c, 0.03f);
         Mix(w, c, i * 0.07f + (i % 2) * 0.02f);
       }
       Mix(w, Thump(110, 0.3f, 500, 29), 0.3f);
       return Finish(w);
     }},
    {"BFLESH", [] { return Finish(Punch(85, 31)); }},
    {"BSTART",
     [] {
       // The pitch climbs from 40 to 100 Hz during the first second and min holds it there. The 11
       // Hz envelope makes it throb.
       Wave w = Tone(
           1.6f, [](float t) { return 40 + 60 * std::min(1.0f, t / 1.0f); }, Shape::kSaw);
       LowPass(w, 600);
       Envelope(w, [](float t) { return 0.7f + 0.3f * std::sin(2 * kPi * 11 * t); });
       FadeOut(w, 0.2f);
       return Finish(w);
     }},
    {"BSTEEL", [] { return Finish(Clang(520, 1.0f)); }},
    {"BWHIRL", [] { return Finish(Repeat(Whoosh(0.3f, 400, 3000, 41), 3, 0.25f)); }},
    {"BUYLND",
     [] {
       Wave w = Click(1500, 0.06f, 43);
       Mix(w, Bell(1760, 0.8f), 0.08f, 0.8f);
       return Finish(w);
     }},
    {"CAPTUR",
     [] {
       return Finish(Notes({60, 64, 67, 72, 76}, 0.1f, Shape::kSquare, 0.2f));
     }},
    {"CASH1",
     [] {
       Wave w;
       for (int i = 0; i < 7; ++i) Mix(w, Bell(2400 + 300 * (i % 3), 0.25f), i * 0.05f, 0.6f);
       return Finish(w);
     }},
    {"CHOPPR",
     [] {
       Wave blade = Noise(0.05f, 47);
       LowPass(blade, 500);
       Decay(blade, 0.02f);
       // 24 beats at 12 a second last 2 s, the length of the engine tone mixed under them.
       Wave w = Repeat(blade, 24, 1.0f / 12);
       Wave engine = Buzz(2.0f, 95, 0.01f, Shape::kSaw);
       Mix(w, engine, 0, 0.15f);
       return Finish(w);
     }},
    {"COCKDI",
     [] {
       Wave w = Noise(0.08f, 51);
       BandPass(w, 1200, 2);
       Decay(w, 0.03f);
       // The glide drops from 2500 to 900 Hz over its 0.2 s. A much longer tone would push the
       // formula below zero.
       Wave s = Tone(
           0.2f, [](float t) { return 2500 - 8000 * t; }, Shape::kTriangle);
       Decay(s, 0.06f);
       Mix(w, s, 0.05f, 0.5f);
       return Finish(w);
     }},
    {"CMPLNT",
     [] {
       return Finish(Notes({64, 60}, 0.22f, Shape::kSquare, 0.15f));
     }},
    {"CONVWK",
     [] {
       Wave w = Repeat(Click(900, 0.05f, 53), 8, 0.18f);
       Mix(w, Buzz(1.5f, 70, 0.02f, Shape::kSaw), 0, 0.2f);
       return Finish(w);
     }},
    {"DEATH1",
     [] {
       Wave w = Tone(
           1.2f, [](float t) { return 300 * std::exp(-t * 1.2f); }, Shape::kTriangle);
       Attack(w, 0.01f, 0.5f);
       return Finish(w);
     }},
    {"DOGYLP",
     [] {
       // The pitch arcs from 900 up to 1600 Hz and back, and the volume follows the same half
       // sine.
       Wave w = Tone(
           0.35f, [](float t) { return 900 + 700 * std::sin(kPi * t / 0.35f); }, Shape::kSaw);
       BandPass(w, 1400, 1.2f);
       Envelope(w, [](float t) { return std::sin(kPi * t / 0.35f); });
       return Finish(w);
     }},
    {"DOGBRK",
     [] {
       // Each bark slides from 420 to 276 Hz. Tone and noise are filtered together after mixing,
       // so they sound like one throat.
       Wave bark = Tone(
           0.16f, [](float t) { return 420 - 900 * t; }, Shape::kSaw);
       Wave n = Noise(0.16f, 59);
       Mix(bark, n, 0, 0.4f);
       BandPass(bark, 700, 1.5f);
       Attack(bark, 0.005f, 0.06f);
       return Finish(Repeat(bark, 2, 0.28f));
     }},
    {"DRILL2",
     [] {
       Wave w = Buzz(1.4f, 180, 0.03f, Shape::kSaw);
       Wave n = Noise(1.4f, 61);
       BandPass(n, 3000, 2);
       Mix(w, n, 0, 0.2f);
       return Finish(w);
     }},
    {"DROP",
     [] {
       Wave w = Thump(140, 0.25f, 800, 63);
       Mix(w, Thump(160, 0.15f, 800, 64), 0.22f, 0.4f);
       return Finish(w);
     }},
    {"ELEC1",
     [] {
       Wave w = Buzz(0.9f, 60, 0.0f, Shape::kSquare);
       Wave n = Noise(0.9f, 67);
       // The sine exceeds 0.8 for about a fifth of each cycle, so the noise opens in 23 short
       // crackles a second over a faint hiss.
       Envelope(n, [](float t) { return std::sin(2 * kPi * 23 * t) > 0.8f ? 1.0f : 0.1f; });
       HighPass(n, 2000);
       Mix(w, n, 0, 0.6f);
       return Finish(w);
     }},
    {"EXPLO1", [] { return Finish(Rumble(2.5f, 300, 71), 0.9f); }},
    {"EXPLO2",
     [] {
       Wave w = Rumble(3.0f, 220, 73);
       // A shorter, brighter second blast follows 0.35 s later, while the first is still sounding.
       Mix(w, Rumble(1.5f, 400, 74), 0.35f, 0.6f);
       return Finish(w, 0.9f);
     }},
    {"EXPLSM", [] { return Finish(Rumble(0.9f, 600, 75)); }},
    {"FANFAR",
     [] {
       Wave w = Notes({60, 64, 67}, 0.15f, Shape::kSaw, 0.3f);
       Wave chord;
       for (int n : {60, 64, 67, 72}) {
         Wave t = Tone(1.0f, NoteHz(n), Shape::kSaw);
         Attack(t, 0.02f, 0.6f);
         Mix(chord, t);
       }
       LowPass(chord, 2500);
       // The chord enters at 0.45 s, exactly where a fourth 0.15 s note would have started.
       Mix(w, chord, 0.45f, 0.5f);
       return Finish(w);
     }},
    {"FILE1",
     [] {
       Wave w;
       for (int i = 0; i < 4; ++i) {
         Wave s = Noise(0.12f, 80 + i);
         BandPass(s, 4000, 1);
         Envelope(s, [](float t) { return std::sin(kPi * t / 0.12f); });
         Mix(w, s, i * 0.1f);
       }
       Mix(w, Click(600, 0.08f, 85), 0.45f);
       return Finish(w);
     }},
    {"FIRE1",
     [] {
       Wave w = Noise(2.0f, 87);
       LowPass(w, 700);
       // The product of the two slow sines stays between -1 and 1, so the level moves between 0
       // and 1. Because their rates differ, the flicker does not sound like a steady pulse.
       Envelope(w, [](float t) {
         return 0.5f + 0.5f * std::sin(2 * kPi * 1.3f * t) * std::sin(2 * kPi * 0.7f * t);
       });
       // The crackles are offset by i % 3 to break up the even 0.13 s spacing. The last ends at
       // about 1.76 s, before the fade-out starts.
       for (int i = 0; i < 14; ++i)
         Mix(w, Click(2500 + 150 * (i % 5), 0.02f, 90 + i), 0.13f * i + 0.05f * (i % 3), 0.6f);
       FadeIn(w, 0.1f);
       FadeOut(w, 0.2f);
       return Finish(w);
     }},
    {"FLING", [] { return Finish(Whoosh(0.4f, 300, 4000, 93)); }},
    {"FLOOD",
     [] {
       Wave w = Noise(2.2f, 95);
       LowPass(w, 900);
       for (int i = 0; i < 12; ++i) {
         // Each bubble's pitch rises as it sounds, the first from 300 to 540 Hz, and each starts
         // 80 Hz above the one before. The lambda captures `i` by value.
         Wave b = Tone(0.06f, [i](float t) { return 300 + 80 * i + 4000 * t; });
         Decay(b, 0.02f);
         Mix(w, b, 0.17f * i, 0.3f);
       }
       FadeIn(w, 0.3f);
       FadeOut(w, 0.4f);
       return Finish(w);
     }},
    {"FLUSHD",
     [] {
       Wave w = Whoosh(1.4f, 2000, 300, 97);
       // The bubbles begin at 0.9 s, when the sinking rush is already fading.
       for (int i = 0; i < 8; ++i) {
         Wave b = Tone(0.07f, [i](float t) { return 200 + 40 * i + 3000 * t; });
         Decay(b, 0.03f);
         Mix(w, b, 0.9f + 0.08f * i, 0.5f);
       }
       return Finish(w);
     }},
    {"FOREBD",
     [] {
       Wave w;
       // An F minor chord with a slow vibrato of 0.4%. Each voice is low-passed at 500 Hz before
       // mixing, which keeps it dark.
       for (int n : {41, 44, 48}) {
         Wave t = Tone(
             2.5f, [n](float s) { return NoteHz(n) * (1 + 0.004f * std::sin(2 * kPi * 5 * s)); },
             Shape::kSaw);
         LowPass(t, 500);
         Mix(w, t);
       }
       Envelope(w, [](float t) { return std::sin(kPi * t / 2.5f); });
       return Finish(w);
     }},
    {"FREEZE",
     [] {
       Wave w;
       // Ten bells step down from 3000 to 1380 Hz, overlapping because each rings for 0.4 s and
       // the next comes after 0.07 s.
       for (int i = 0; i < 10; ++i) Mix(w, Bell(3000 - 180 * i, 0.4f), i * 0.07f, 0.5f);
       Wave n = Noise(1.1f, 99);
       HighPass(n, 6000);
       Envelope(n, [](float t) { return std::exp(-t * 3); });
       Mix(w, n, 0, 0.2f);
       return Finish(w);
     }},
    {"GHOST",
     [] {
       // The pitch rises from 350 to 470 Hz and returns over the 2 s, with a tremble of 15 Hz
       // either way on top.
       Wave w = Tone(2.0f, [](float t) {
         return 350 + 120 * std::sin(kPi * t / 2) + 15 * std::sin(2 * kPi * 6 * t);
       });
       Envelope(w, [](float t) { return std::sin(kPi * t / 2.0f); });
       Wave air = Noise(2.0f, 101);
       BandPass(air, 500, 3);
       Mix(w, air, 0, 0.3f);
       return Finish(w);
     }},
    {"GLASS1",
     [] {
       Wave w = Noise(0.1f, 103);
       HighPass(w, 3000);
       Decay(w, 0.03f);
       // Since 7 and 9 share no factor, (i * 7) % 9 visits each of 0 to 8 once, in the order 0, 7,
       // 5, 3, 1, 8, 6, 4, 2. The shards therefore jump between 2200 and 5640 Hz without repeating
       // a pitch.
       for (int i = 0; i < 9; ++i)
         Mix(w,
             Partials(0.4f, 2200.0f + 430 * ((i * 7) % 9), {1, 2.3f, 3.9f}, {1, 0.5f, 0.3f}, 0.12f),
             0.03f * i + 0.01f * (i % 2), 0.5f);
       return Finish(w);
     }},
    {"GOPICK",
     [] {
       Wave w = Clang(1900, 0.3f);
       Mix(w, Thump(200, 0.2f, 1500, 105), 0, 0.6f);
       return Finish(w);
     }},
    {"HAMMR1", [] { return Finish(Thump(180, 0.25f, 2500, 111)); }},
    {"HAMMR2", [] { return Finish(Repeat(Thump(200, 0.18f, 2500, 112), 2, 0.3f)); }},
    {"HAMMR3",
     [] {
       Wave w = Thump(160, 0.2f, 3000, 113);
       Mix(w, Clang(1100, 0.3f), 0, 0.3f);
       return Finish(w);
     }},
    {"HAMMR4", [] { return Finish(Repeat(Thump(220, 0.15f, 2000, 114), 3, 0.22f)); }},
    {"HAMMR5",
     [] {
       Wave w = Repeat(Clang(1400, 0.25f), 2, 0.35f);
       Mix(w, Thump(150, 0.2f, 2000, 115), 0, 0.5f);
       return Finish(w);
     }},
    {"ILLEGL",
     [] {
       Wave w = Repeat(Buzz(0.22f, 110, 0.0f, Shape::kSquare), 2, 0.3f);
       return Finish(w);
     }},
    {"INFO",
     [] {
       return Finish(Concat({Bell(1046, 0.25f), Bell(1318, 0.6f)}));
     }},
    {"JACK2",
     [] {
       Wave hit = Thump(90, 0.05f, 1800, 121);
       // The spacing equals the length of a hit, so 30 blows follow without a gap: 20 a second for
       // 1.5 s.
       Wave w = Repeat(hit, 30, 0.05f);
       return Finish(w);
     }},
    {"JIGSAW",
     [] {
       Wave w = Buzz(1.2f, 240, 0.02f, Shape::kSaw);
       Envelope(w, [](float t) { return 0.6f + 0.4f * std::sin(2 * kPi * 30 * t); });
       Wave n = Noise(1.2f, 123);
       BandPass(n, 2500, 2);
       Mix(w, n, 0, 0.3f);
       return Finish(w);
     }},
    {"KNOCK",
     [] {
       Wave k = Thump(210, 0.12f, 1200, 125);
       // Filtering around 300 Hz removes most of the deep thud and leaves the hollow sound of
       // wood.
       BandPass(k, 300, 1.5f);
       return Finish(Repeat(k, 3, 0.2f));
     }},
    {"LEAK",
     [] {
       // Each drip slides up from 700 to 1420 Hz in 0.08 s.
       Wave drip = Tone(0.08f, [](float t) { return 700 + 9000 * t; });
       Attack(drip, 0.002f, 0.025f);
       return Finish(Repeat(drip, 4, 0.35f));
     }},
    {"LOWER",
     [] {
       Wave w = Tone(
           1.5f, [](float t) { return 220 - 80 * t; }, Shape::kSaw);
       LowPass(w, 800);
       Envelope(w, [](float t) { return 0.7f + 0.3f * std::sin(2 * kPi * 14 * t); });
       FadeIn(w, 0.05f);
       FadeOut(w, 0.15f);
       // Mixed in after the fade-out, so the final click keeps its full strength as the motor, by
       // now down near 100 Hz, falls silent.
       Mix(w, Click(800, 0.05f, 127), 1.45f);
       return Finish(w);
     }},
    {"PAPER",
     [] {
       Wave w = Noise(0.5f, 129);
       BandPass(w, 3500, 0.8f);
       // Taking the absolute value turns the 6 Hz sine into 12 bursts a second, six within the
       // half second, under one overall swell.
       Envelope(w, [](float t) {
         return std::fabs(std::sin(2 * kPi * 6 * t)) * std::sin(kPi * t / 0.5f);
       });
       return Finish(w);
     }},
    {"PATROL",
     [] {
       // The sign of the sine switches the pitch between 2950 and 2650 Hz 25 times a second, which
       // imitates the pea in a whistle.
       Wave w = Tone(
           0.9f, [](float t) { return 2800 + 150 * (std::sin(2 * kPi * 25 * t) > 0 ? 1 : -1); });
       Attack(w, 0.01f, 0.6f);
       return Finish(w, 0.6f);
     }},
    {"BEACON",
     [] {
       Wave b = Tone(0.12f, 1000, Shape::kSine);
       FadeIn(b, 0.005f);
       FadeOut(b, 0.02f);
       return Finish(Repeat(b, 3, 0.3f));
     }},
    {"PICKUP",
     [] {
       Wave w = Tone(
           0.18f, [](float t) { return 500 + 4000 * t; }, Shape::kTriangle);
       Attack(w, 0.005f, 0.08f);
       return Finish(w);
     }},
    {"PULLUP",
     [] {
       Wave w = Tone(
           1.2f, [](float t) { return 90 - 40 * t; }, Shape::kSaw);
       LowPass(w, 500);
       // The brake squeal runs from 0.6 to 1.1 s. The fade-out comes after it is mixed in, so
       // engine and squeal end together.
       Wave squeal = Tone(0.5f, 1800, Shape::kSaw);
       BandPass(squeal, 1800, 4);
       Envelope(squeal, [](float t) { return std::sin(kPi * t / 0.5f); });
       Mix(w, squeal, 0.6f, 0.4f);
       FadeOut(w, 0.2f);
       return Finish(w);
     }},
    {"RACHET", [] { return Finish(Repeat(Click(2500, 0.03f, 131), 8, 0.06f)); }},
    {"RATRAP",
     [] {
       Wave w = Click(3000, 0.05f, 133);
       // The bar lands 0.01 s after the catch, close enough to be heard as one snap.
       Mix(w, Thump(300, 0.15f, 3000, 134), 0.01f, 0.8f);
       return Finish(w);
     }},
    {"RAVE", [] { return Finish(DanceLoop(128, 2, 36), 0.7f); }},
    {"SAW1", [] { return Finish(Saw(4, 0.28f, 141)); }},
    {"SAW3", [] { return Finish(Saw(6, 0.2f, 147)); }},
    {"SAW5", [] { return Finish(Saw(3, 0.4f, 153)); }},
    {"SCAFF1",
     [] {
       Wave w = Clang(700, 0.8f);
       Mix(w, Clang(950, 0.6f), 0.15f, 0.7f);
       Mix(w, Clang(600, 0.6f), 0.32f, 0.5f);
       return Finish(w);
     }},
    {"DOORSHUT",
     [] {
       Wave w = Thump(75, 0.45f, 400, 161);
       Mix(w, Click(1800, 0.04f, 162), 0.03f, 0.5f);
       // Applied after mixing, so the latch click is dulled together with the slam.
       LowPass(w, 2500);
       return Finish(w);
     }},
    {"SIREN1",
     [] {
       // The phase of -pi/2 starts the siren at its lowest pitch, 300 Hz, from where it rises to
       // 1100. In 2.4 s at 0.83 Hz it makes almost exactly two sweeps and ends near the bottom
       // again.
       Wave w = Tone(
           2.4f, [](float t) { return 700 + 400 * std::sin(2 * kPi * 0.83f * t - kPi / 2); },
           Shape::kSaw);
       LowPass(w, 2500);
       FadeIn(w, 0.05f);
       FadeOut(w, 0.1f);
       return Finish(w, 0.6f);
     }},
    {"SLEDGE",
     [] {
       Wave w = Thump(60, 0.6f, 700, 165);
       Mix(w, Rumble(0.5f, 250, 166), 0.01f, 0.4f);
       return Finish(w);
     }},
    {"SPLAT",
     [] {
       Wave w = Noise(0.2f, 167);
       LowPass(w, 1200, 1.5f);
       Attack(w, 0.002f, 0.05f);
       Mix(w, Thump(120, 0.15f, 600, 168), 0, 0.5f);
       return Finish(w);
     }},
    {"STRESS",
     [] {
       Wave beat = Thump(55, 0.15f, 200, 169);
       Wave w;
       for (int i = 0; i < 6; ++i) {
         // The squared term shortens the gaps, so the heart speeds up: the beats fall at 0, 0.338,
         // 0.652, 0.942, 1.208 and 1.45 s. The weaker second half of each beat stays 0.12 s behind
         // the first.
         float at = i * 0.35f - i * i * 0.012f;
         Mix(w, beat, at);
         Mix(w, beat, at + 0.12f, 0.6f);
       }
       return Finish(w);
     }},
    {"SUMMON",
     [] {
       Wave w = Notes({67, 71, 74, 79, 83, 86}, 0.08f, Shape::kTriangle, 0.3f);
       // The bell enters at 0.45 s, over the last of the six rising notes, which starts at 0.4 s.
       Mix(w, Bell(2637, 0.8f), 0.45f, 0.4f);
       return Finish(w);
     }},
    {"TENTO5",
     [] {
       Wave w;
       for (int n : {62, 66}) {
         Wave t = Tone(1.6f, NoteHz(n), Shape::kSaw);
         LowPass(t, 1500);
         Mix(w, t);
       }
       FadeIn(w, 0.08f);
       FadeOut(w, 0.4f);
       return Finish(w, 0.6f);
     }},
    {"TICK", [] { return Finish(Click(3200, 0.04f, 171)); }},
    {"TOCK", [] { return Finish(Click(1400, 0.05f, 172)); }},
    {"THGDRK",
     [] {
       Wave gulp = Tone(0.12f, [](float t) { return 180 + 600 * t; });
       Attack(gulp, 0.01f, 0.04f);
       return Finish(Repeat(gulp, 3, 0.3f));
     }},
    {"THGFRT",
     [] {
       Wave w = Tone(
           0.6f, [](float t) { return 70 + 20 * std::sin(2 * kPi * 9 * t); }, Shape::kSquare);
       LowPass(w, 400);
       Attack(w, 0.02f, 0.3f);
       return Finish(w);
     }},
    {"THGJAB", [] { return Finish(Whoosh(0.2f, 600, 3500, 175)); }},
    {"THGTHR",
     [] {
       Wave w = Whoosh(0.35f, 400, 2500, 176);
       // The whoosh ends at 0.35 s and the thump comes at 0.45 s, which leaves a short silence
       // before the landing.
       Mix(w, Thump(180, 0.12f, 1500, 177), 0.45f, 0.7f);
       return Finish(w);
     }},
    {"THGPNT",
     [] {
       Wave breath = Noise(0.25f, 178);
       BandPass(breath, 1200, 1.0f);
       Envelope(breath, [](float t) { return std::sin(kPi * t / 0.25f); });
       return Finish(Repeat(breath, 4, 0.35f));
     }},
    {"THGPOG",
     [] {
       Wave w = Tone(
           0.7f,
           [](float t) {
             // The pitch starts at 400 Hz and sinks towards 150. The 12 Hz swing is multiplied by
             // the same falling term, so the bouncing dies down with it.
             return 150 + 250 * std::exp(-t * 4) * (1 + 0.5f * std::sin(2 * kPi * 12 * t));
           },
           Shape::kTriangle);
       Attack(w, 0.005f, 0.3f);
       return Finish(w);
     }},
    {"TONE0",
     [] {
       Wave w = Tone(0.08f, 880, Shape::kSine);
       Attack(w, 0.002f, 0.03f);
       return Finish(w);
     }},
    {"TONE3",
     [] {
       Wave w = Tone(0.1f, 587, Shape::kTriangle);
       Attack(w, 0.002f, 0.04f);
       return Finish(w);
     }},
    {"WBLUND", [] { return Finish(Thump(120, 0.25f, 1000, 201)); }},
    {"WCHAIN",
     [] {
       Wave w = Whoosh(0.3f, 500, 2500, 202);
       // Six small clangs, 0.03 s apart and rising in pitch, begin just before the swing is over,
       // like links striking one after another.
       for (int i = 0; i < 6; ++i) Mix(w, Clang(2500 + 200 * i, 0.08f), 0.25f + 0.03f * i, 0.3f);
       return Finish(w);
     }},
    {"WFPIST", [] { return Finish(Shot(0.35f, 180, 203)); }},
    {"WGKNIF",
     [] {
       Wave w = Whoosh(0.18f, 1500, 6000, 204);
       Mix(w, Bell(3500, 0.3f), 0.12f, 0.3f);
       return Finish(w);
     }},
    {"WGMACH", [] { return Finish(Repeat(Shot(0.1f, 160, 205), 8, 0.08f), 0.9f); }},
    {"WGPIST", [] { return Finish(Shot(0.4f, 150, 206)); }},
    {"WGSHOT",
     [] {
       Wave w = Shot(0.7f, 90, 207);
       // The click at 0.5 s falls in the tail of the shot, as the reloading would.
       Mix(w, Click(1200, 0.05f, 208), 0.5f, 0.4f);
       return Finish(w, 0.9f);
     }},
    {"WHAND1", [] { return Finish(Punch(95, 211)); }},
    {"WHAND2", [] { return Finish(Punch(120, 212)); }},
    {"WHAND3", [] { return Finish(Punch(80, 213)); }},
    {"WHAND4", [] { return Finish(Repeat(Punch(110, 214), 2, 0.15f)); }},
    {"WHBUTT", [] { return Finish(Thump(70, 0.3f, 600, 215)); }},
    {"WPMACH", [] { return Finish(Repeat(Shot(0.09f, 200, 216), 10, 0.07f), 0.9f); }},
    {"WWRKR",
     [] {
       Wave w = Clang(900, 0.4f);
       Mix(w, Thump(140, 0.2f, 1500, 217), 0, 0.6f);
       return Finish(w);
     }},
    {"WHSLAP",
     [] {
       Wave w = Noise(0.08f, 218);
       BandPass(w, 2200, 0.8f);
       Attack(w, 0.001f, 0.02f);
       return Finish(w);
     }},
    {"COUNCIL",
     [] {
       // A brass march that loops on its bar line.
       float beat = 60.0f / 112;
       // As in DanceLoop, the exact length is laid down first: eight beats at 112 bpm, about 4.29
       // s.
       Wave w = Silence(beat * 8);
       const int melody[] = {60, 64, 67, 64, 65, 69, 67, 60};
       for (int i = 0; i < 8; ++i) {
         Wave n = Tone(beat * 0.9f, NoteHz(melody[i]), Shape::kSaw);
         LowPass(n, 1800);
         Attack(n, 0.02f, beat * 0.6f);
         Mix(w, n, i * beat, 0.5f);
         // The bass alternates between the low root on even beats and the note seven semitones
         // above it on odd ones.
         Wave b = Tone(beat * 0.5f, NoteHz(i % 2 ? 43 : 36), Shape::kTriangle);
         Attack(b, 0.005f, beat * 0.3f);
         Mix(w, b, i * beat, 0.6f);
         Wave d = Noise(0.08f, 220 + i);
         BandPass(d, 200, 1);
         Decay(d, 0.03f);
         Mix(w, d, i * beat, 0.5f);
       }
       // Trims back to the bar line, so a longer note or drum could not delay the repeat.
       w.resize(Frames(beat * 8));
       return Finish(w);
     }},
};

}  // namespace

// Returns false for an unknown stem and leaves `out` as it was; the caller turns that into an
// exception.
bool SynthesiseEffect(const std::string& stem, std::vector<float>& out) {
  for (const Recipe& r : kRecipes) {
    if (stem == r.stem) {
      out = r.make();
      return true;
    }
  }
  return false;
}

}  // namespace tools
