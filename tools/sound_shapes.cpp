/*
 * Generates mono waves as vectors of float samples and reshapes them in place. A sound starts from
 * a tone, partials, noise or silence, goes through envelopes and filters, and is joined to others
 * by Mix or Concat. Times in seconds become sample counts through Frames, so the pieces line up at
 * the same rate. Intermediate sums are not clipped and may pass 1, which is why Normalise usually
 * belongs near the end.
 */
#include "tools/sound_shapes.h"

#include <algorithm>
#include <cmath>

namespace tools::snd {
namespace {

// `phase` counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at
// 0 through 0 at 0.25 to 1 at 0.5 and back.
float Osc(Shape shape, float phase) {
  float p = phase - std::floor(phase);
  switch (shape) {
    case Shape::kSine:
      return std::sin(2 * kPi * p);
    case Shape::kSquare:
      return p < 0.5f ? 1.0f : -1.0f;
    case Shape::kSaw:
      return 2 * p - 1;
    case Shape::kTriangle:
      return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
  }
  return 0;
}

// Two-pole filter whose last two inputs and outputs carry over between calls, so one instance
// serves one wave, in sample order.
struct Biquad {
  float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  enum Kind { kLow, kHigh, kBand };
  void Set(Kind kind, float hz, float q) {
    // Keeps the corner below half the sample rate, where the formulas break down; the upper limit
    // is 9922.5 Hz.
    hz = std::clamp(hz, 10.0f, kRate * 0.45f);
    float w = 2 * kPi * hz / kRate;
    float alpha = std::sin(w) / (2 * q);
    float c = std::cos(w);
    float a0 = 1 + alpha;
    switch (kind) {
      case kLow:
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = (1 - c) / 2;
        break;
      case kHigh:
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = (1 + c) / 2;
        break;
      case kBand:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 lets Run leave out the factor on the current output.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
  }
  float Run(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

void Filter(Wave& w, Biquad::Kind kind, float hz, float q) {
  Biquad f;
  f.Set(kind, hz, q);
  for (float& s : w) s = f.Run(s);
}

}  // namespace

size_t Frames(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }
Wave Silence(float seconds) { return Wave(Frames(seconds), 0.0f); }

Wave Tone(float seconds, const std::function<float(float)>& hz, Shape shape) {
  Wave w(Frames(seconds));
  // Summing the phase step by step keeps the wave continuous when the frequency changes; computing
  // hz * t afresh would make it jump.
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    w[i] = Osc(shape, static_cast<float>(phase));
    phase += hz(i / kRate) / kRate;
  }
  return w;
}

Wave Tone(float seconds, float hz, Shape shape) {
  return Tone(
      seconds, [hz](float) { return hz; }, shape);
}

Wave Partials(float seconds, float hz, const std::vector<float>& ratios,
              const std::vector<float>& gains, float decay) {
  Wave w(Frames(seconds), 0.0f);
  for (size_t k = 0; k < ratios.size(); ++k) {
    float f = hz * ratios[k];
    // Partials at or above half the rate, 11025 Hz, would fold back as false lower tones.
    if (f >= kRate / 2) continue;
    // With a decay of 1 second the first three partials get 1, 0.625 and about 0.45 seconds.
    // `gains` needs an entry for each ratio.
    float tau = decay / (1 + 0.6f * k);
    for (size_t i = 0; i < w.size(); ++i) {
      float t = i / kRate;
      w[i] += gains[k] * std::sin(2 * kPi * f * t) * std::exp(-t / tau);
    }
  }
  return w;
}

Wave Noise(float seconds, uint32_t seed) {
  Wave w(Frames(seconds));
  uint32_t s = seed * 2654435761u + 12345u;
  for (float& v : w) {
    // A 32-bit xorshift step; the unsigned result is then scaled to the range -1 to 1.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    v = static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
  return w;
}

void FadeIn(Wave& w, float seconds) {
  // A fade longer than the wave is cut to its length. An empty one skips the loop, so n = 0 is
  // never divided by.
  size_t n = std::min(w.size(), Frames(seconds));
  for (size_t i = 0; i < n; ++i) w[i] *= static_cast<float>(i) / n;
}

void FadeOut(Wave& w, float seconds) {
  size_t n = std::min(w.size(), Frames(seconds));
  for (size_t i = 0; i < n; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Decay(Wave& w, float seconds) {
  for (size_t i = 0; i < w.size(); ++i) w[i] *= std::exp(-(i / kRate) / seconds);
}

void Attack(Wave& w, float attack, float decay) {
  FadeIn(w, attack);
  // Time is counted from the end of the rise, so the fall begins near full gain without a step.
  for (size_t i = Frames(attack); i < w.size(); ++i)
    w[i] *= std::exp(-(i / kRate - attack) / decay);
}

void Envelope(Wave& w, const std::function<float(float)>& gain) {
  for (size_t i = 0; i < w.size(); ++i) w[i] *= gain(i / kRate);
}

void LowPass(Wave& w, float hz, float q) { Filter(w, Biquad::kLow, hz, q); }
void HighPass(Wave& w, float hz, float q) { Filter(w, Biquad::kHigh, hz, q); }
void BandPass(Wave& w, float hz, float q) { Filter(w, Biquad::kBand, hz, q); }

void SweepLowPass(Wave& w, const std::function<float(float)>& hz, float q) {
  Biquad f;
  for (size_t i = 0; i < w.size(); ++i) {
    // New coefficients every 32 samples, about 1.5 ms, spare a costly update per sample; the
    // history is kept so that the output runs on.
    if (i % 32 == 0) {
      float x1 = f.x1, x2 = f.x2, y1 = f.y1, y2 = f.y2;
      f.Set(Biquad::kLow, hz(i / kRate), q);
      f.x1 = x1;
      f.x2 = x2;
      f.y1 = y1;
      f.y2 = y2;
    }
    w[i] = f.Run(w[i]);
  }
}

void Mix(Wave& into, const Wave& w, float at, float gain) {
  size_t start = Frames(at);
  if (into.size() < start + w.size()) into.resize(start + w.size(), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) into[start + i] += w[i] * gain;
}

Wave Concat(const std::vector<Wave>& parts) {
  Wave out;
  for (const Wave& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void Normalise(Wave& w, float peak) {
  float m = 0;
  for (float s : w) m = std::max(m, std::fabs(s));
  // A silent wave has no peak to scale by and stays as it is.
  if (m > 0)
    for (float& s : w) s *= peak / m;
}

void Saturate(Wave& w, float drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1; with a drive of 2, 0.5 rises to about 0.79.
  float norm = std::tanh(drive);
  for (float& s : w) s = std::tanh(s * drive) / norm;
}

// Note 69 is 440 Hz and twelve notes double it, so 81 gives 880.
float NoteHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

}  // namespace tools::snd
