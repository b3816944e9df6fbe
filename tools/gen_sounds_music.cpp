// The composed music: thirteen tunes (XMI) and the tracks (rendered to WAV), each with its own
// tempo, key, instruments and drum style, a whole number of bars long so that it loops cleanly.
#include <algorithm>
#include <cmath>

#include "tools/gen_sounds_internal.h"
#include "tools/sound_shapes.h"
#include "tools/xmi_writer.h"

namespace tools {
namespace {

enum Drums { kNoDrums, kRock, kDance, kSwing, kLatin, kWaltz, kMarch };

struct Style {
  int ticksPerBeat;  // 120 ticks a second
  int beatsPerBar;
  int root;  // MIDI note of the key
  bool minor;
  int lead, chords, bass;  // General MIDI programs
  Drums drums;
  int progression[4];  // scale degrees 0 to 6
  uint32_t seed;
  int bars;
};

constexpr Style kTunes[13] = {
    {56, 4, 50, true, 81, 4, 38, kRock, {0, 5, 2, 6}, 11, 16},       // hustle: D minor
    {64, 4, 55, false, 56, 0, 32, kSwing, {0, 3, 4, 3}, 12, 16},     // martin: G major
    {48, 4, 52, true, 29, 27, 34, kRock, {0, 6, 5, 6}, 13, 16},      // slipper: E minor
    {72, 4, 57, true, 24, 21, 32, kLatin, {0, 3, 4, 0}, 14, 16},     // mosquito: A minor
    {44, 4, 48, false, 80, 90, 39, kDance, {0, 4, 5, 3}, 15, 16},    // white line: C major
    {52, 4, 54, true, 65, 17, 33, kSwing, {0, 3, 6, 2}, 16, 16},     // spit: F sharp minor
    {68, 4, 56, false, 73, 46, 32, kLatin, {0, 5, 3, 4}, 17, 16},    // wonton: A flat major
    {80, 3, 58, false, 40, 48, 42, kWaltz, {0, 3, 4, 0}, 18, 16},    // fall: B flat major
    {84, 4, 53, false, 19, 52, 19, kNoDrums, {0, 3, 0, 4}, 19, 12},  // church: F major
    {60, 4, 47, true, 66, 0, 32, kSwing, {0, 3, 4, 0}, 20, 16},      // alley: B minor
    {76, 4, 51, false, 11, 4, 33, kRock, {0, 5, 1, 4}, 21, 16},      // groves: E flat major
    {40, 4, 49, true, 62, 50, 38, kDance, {0, 5, 6, 4}, 22, 24},     // woolin: C sharp minor
    {88, 4, 55, true, 71, 61, 58, kMarch, {0, 4, 0, 6}, 23, 12},     // the rat: G minor
};

constexpr Style kTrackStyles[] = {
    {60, 4, 48, true, 61, 48, 33, kRock, {0, 5, 6, 4}, 31, 8},     // TITLE: brass over strings
    {64, 4, 53, false, 24, 0, 32, kLatin, {0, 3, 4, 0}, 32, 4},    // LEVEL1: a cheap radio
    {56, 4, 50, false, 11, 4, 33, kSwing, {0, 5, 1, 4}, 33, 4},    // LEVEL2: lounge
    {80, 3, 55, false, 40, 48, 42, kWaltz, {0, 3, 4, 0}, 34, 4},   // LEVEL3: a string waltz
    {72, 4, 45, true, 89, 52, 38, kNoDrums, {0, 6, 5, 6}, 35, 4},  // HQ: a dark pad
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

struct Random {
  uint32_t state;
  uint32_t Next(uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  }
};

int Degree(const Style& s, int degree) {
  const int* scale = s.minor ? kMinor : kMajor;
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return s.root + 12 * octave + scale[degree - 7 * octave];
}

void Drum(Score& score, uint32_t tick, int note, int velocity) {
  score.notes.push_back({tick, 9, static_cast<uint8_t>(note), static_cast<uint8_t>(velocity), 10});
}

void Drums(const Style& s, Score& score, uint32_t barTick, int bar) {
  const uint32_t beat = s.ticksPerBeat, half = beat / 2;
  for (int b = 0; b < s.beatsPerBar; ++b) {
    uint32_t t = barTick + b * beat;
    switch (s.drums) {
      case kNoDrums:
        break;
      case kRock:
        Drum(score, t, b % 2 ? 38 : 36, b % 2 ? 96 : 110);
        Drum(score, t, 42, 70);
        Drum(score, t + half, 42, 55);
        if (b == 3 && bar % 4 == 3) Drum(score, t + half, 38, 80);
        break;
      case kDance:
        Drum(score, t, 36, 115);
        if (b % 2) Drum(score, t, 39, 90);
        Drum(score, t + half, 46, 60);
        break;
      case kSwing:
        Drum(score, t, 51, 75);
        Drum(score, t + 2 * beat / 3, 51, 55);
        if (b % 2) Drum(score, t, 44, 60);
        if (b == 0) Drum(score, t, 35, 70);
        break;
      case kLatin:
        if (b % 2 == 0) Drum(score, t, 36, 90);
        Drum(score, t + half, b % 2 ? 37 : 69, 70);
        Drum(score, t, 69, 50);
        if (b == 1) Drum(score, t + half, 36, 80);
        break;
      case kWaltz:
        Drum(score, t, b == 0 ? 36 : 42, b == 0 ? 90 : 60);
        break;
      case kMarch:
        Drum(score, t, b % 2 ? 38 : 36, 95);
        if (b == 3) {
          Drum(score, t + half, 38, 70);
          Drum(score, t + 3 * beat / 4, 38, 75);
        }
        break;
    }
  }
}

// Rhythms of the lead, in eighths of a four-beat bar (start, length); waltzes take the first six.
constexpr int kRhythms[4][8][2] = {
    {{0, 2}, {2, 1}, {3, 1}, {4, 3}, {-1, 0}},
    {{0, 1}, {1, 1}, {2, 2}, {5, 1}, {6, 2}, {-1, 0}},
    {{0, 3}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {-1, 0}},
    {{0, 4}, {4, 2}, {6, 2}, {-1, 0}},
};

Score Compose(const Style& s) {
  Score score;
  const uint32_t beat = s.ticksPerBeat, eighth = beat / 2;
  const uint32_t bar = beat * s.beatsPerBar;
  score.length = bar * s.bars;
  score.programs[0] = s.lead;
  score.programs[1] = s.chords;
  score.programs[2] = s.bass;
  score.channelVolume[0] = 100;
  score.channelVolume[1] = 70;
  score.channelVolume[2] = 95;
  score.channelVolume[3] = 0;
  Random rnd{s.seed};
  // Two phrases of melody: A for most bars, B for the third quarter.
  std::vector<std::vector<std::pair<int, int>>> phrases[2];
  int degree = 7;
  for (int p = 0; p < 2; ++p) {
    for (int b = 0; b < 4; ++b) {
      std::vector<std::pair<int, int>> notes;
      const auto& rhythm = kRhythms[rnd.Next(4)];
      for (int i = 0; rhythm[i][0] >= 0; ++i) {
        int chord = s.progression[b];
        if (i == 0)
          degree = chord + 7 + 2 * static_cast<int>(rnd.Next(3));
        else
          degree += static_cast<int>(rnd.Next(5)) - 2;
        degree = std::clamp(degree, 5, 13);
        notes.push_back({degree, i});
      }
      phrases[p].push_back(notes);
    }
  }
  for (int b = 0; b < s.bars; ++b) {
    uint32_t t = b * bar;
    int quarter = b * 4 / s.bars;
    bool last = b == s.bars - 1;
    int chord = last ? 0 : s.progression[b % 4];
    // Chords: a triad held for the bar.
    for (int k = 0; k < 3; ++k)
      score.notes.push_back({t, 1, static_cast<uint8_t>(Degree(s, chord + 2 * k)), 64, bar - 4});
    // Bass: the root on the first beat and the fifth halfway (the root on every beat of a waltz).
    for (int k = 0; k < s.beatsPerBar; k += (s.beatsPerBar == 3 ? 1 : 2)) {
      int note = Degree(s, chord + (k == 2 ? 4 : 0)) - 24;
      score.notes.push_back({t + k * beat, 2, static_cast<uint8_t>(note), 96, beat - 4});
    }
    // Lead: the phrase of this bar, ending on the key note in the last bar.
    const auto& rhythm = kRhythms[(b + s.seed) % 4];
    const auto& phrase = phrases[quarter == 2 ? 1 : 0][b % 4];
    for (int i = 0; rhythm[i][0] >= 0 && i < static_cast<int>(phrase.size()); ++i) {
      uint32_t start = rhythm[i][0] * eighth * s.beatsPerBar / 4;
      uint32_t length = rhythm[i][1] * eighth * s.beatsPerBar / 4;
      if (start >= bar) break;
      length = std::min(length, bar - start);
      int note = Degree(s, last && rhythm[i + 1][0] < 0 ? 7 : phrase[i].first);
      score.notes.push_back({t + start, 0, static_cast<uint8_t>(note),
                             static_cast<uint8_t>(i == 0 ? 100 : 85), length - 2});
    }
    Drums(s, score, t, b);
  }
  for (ScoreNote& n : score.notes) n.duration = std::min(n.duration, score.length - n.tick);
  return score;
}

// --- the tracks' own instruments ---

snd::Wave Instrument(int channel, int program, int note, float seconds, int velocity) {
  using namespace snd;
  float gain = velocity / 127.0f;
  if (channel == 9) {
    Wave w;
    if (note == 35 || note == 36) {
      w = Tone(0.3f, [](float t) { return 50 + 100 * std::exp(-t * 30); });
      Attack(w, 0.001f, 0.09f);
    } else if (note == 38 || note == 39 || note == 37) {
      w = Noise(0.2f, note);
      BandPass(w, 1800, 0.7f);
      Attack(w, 0.001f, 0.05f);
    } else {
      w = Noise(0.08f, note);
      HighPass(w, 6000);
      Attack(w, 0.001f, note == 46 ? 0.06f : 0.02f);
      gain *= 0.5f;
    }
    for (float& s : w) s *= gain;
    return w;
  }
  float hz = NoteHz(note);
  snd::Shape shape = channel == 2                                       ? snd::Shape::kTriangle
                     : (program >= 40 && program < 56) || program >= 80 ? snd::Shape::kSaw
                     : program < 8 || (program >= 24 && program < 32)   ? snd::Shape::kTriangle
                                                                        : snd::Shape::kSquare;
  Wave w = Tone(
      seconds + 0.05f, [hz](float t) { return hz * (1 + 0.003f * std::sin(2 * kPi * 5 * t)); },
      shape);
  LowPass(w, std::min(4000.0f, hz * 6));
  bool plucked = program < 16 || (program >= 24 && program < 40) || program == 46;
  if (plucked)
    Attack(w, 0.004f, 0.35f);
  else
    FadeIn(w, 0.03f);
  FadeOut(w, 0.05f);
  for (float& s : w) s *= gain * (channel == 1 ? 0.35f : 0.6f);
  return w;
}

}  // namespace

const Track kTracks[] = {
    {"TITLE.WAV", 0}, {"LEVEL1.WAV", 1}, {"LEVEL2.WAV", 2}, {"LEVEL3.WAV", 3}, {"HQ.WAV", 4},
};
const size_t kTrackCount = sizeof kTracks / sizeof kTracks[0];

Score ComposeTune(int tune) { return Compose(kTunes[tune]); }
Score ComposeTrack(int track) { return Compose(kTrackStyles[kTracks[track].style]); }

Bytes TuneFile(const Score& score) {
  XmiWriter xmi;
  for (int ch = 0; ch < 3; ++ch) {
    xmi.Program(0, ch, score.programs[ch]);
    xmi.Controller(0, ch, 7, score.channelVolume[ch]);
  }
  for (const ScoreNote& n : score.notes)
    xmi.Note(n.tick, n.channel, n.note, n.velocity, n.duration);
  xmi.End(score.length);
  return xmi.File();
}

std::vector<float> RenderScore(const Score& score) {
  const float tickSeconds = 1.0f / 120;
  snd::Wave w = snd::Silence(score.length * tickSeconds);
  for (const ScoreNote& n : score.notes) {
    int program = n.channel < 9 ? score.programs[n.channel] : 0;
    snd::Wave note = Instrument(n.channel, program, n.note, n.duration * tickSeconds, n.velocity);
    snd::Mix(w, note, n.tick * tickSeconds);
  }
  // What rings past the end comes round again at the start, so the loop has no seam.
  size_t length = snd::Frames(score.length * tickSeconds);
  for (size_t i = length; i < w.size(); ++i) w[i - length] += w[i];
  w.resize(length);
  snd::Normalise(w, 0.7f);
  return w;
}

}  // namespace tools
