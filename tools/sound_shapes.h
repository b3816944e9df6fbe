// Building blocks of the synthesised effects and tracks: waves at the game's rate, oscillators,
// noise, envelopes and filters. Everything is deterministic (noise from a seeded generator).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tools::snd {

inline constexpr float kRate = 22050.0f;
inline constexpr float kPi = 3.14159265358979f;

using Wave = std::vector<float>;

size_t Frames(float seconds);
Wave Silence(float seconds);

enum class Shape { kSine, kSquare, kSaw, kTriangle };
// A tone whose frequency follows `hz` (seconds -> Hz).
Wave Tone(float seconds, const std::function<float(float)>& hz, Shape shape = Shape::kSine);
Wave Tone(float seconds, float hz, Shape shape = Shape::kSine);
// Partials at the given frequency ratios and gains, each decaying with its own time constant
// (`decay` seconds for the first, shorter for the higher ones): bells, clangs, glass.
Wave Partials(float seconds, float hz, const std::vector<float>& ratios,
              const std::vector<float>& gains, float decay);
// White noise from a seed.
Wave Noise(float seconds, uint32_t seed);

// Envelopes, in place.
void FadeIn(Wave& w, float seconds);
void FadeOut(Wave& w, float seconds);
void Decay(Wave& w, float seconds);  // exponential, time constant `seconds`
void Attack(Wave& w, float attack, float decay);  // rise, then exponential fall
// Multiplies by a function of time.
void Envelope(Wave& w, const std::function<float(float)>& gain);

// Filters, in place (two-pole).
void LowPass(Wave& w, float hz, float q = 0.707f);
void HighPass(Wave& w, float hz, float q = 0.707f);
void BandPass(Wave& w, float hz, float q);
// A low pass whose corner follows `hz` over time.
void SweepLowPass(Wave& w, const std::function<float(float)>& hz, float q = 0.707f);

// Adds `w` times `gain` into `into` at `at` seconds, growing `into` as needed.
void Mix(Wave& into, const Wave& w, float at = 0.0f, float gain = 1.0f);
Wave Concat(const std::vector<Wave>& parts);
// Scales so that the peak is `peak`.
void Normalise(Wave& w, float peak = 0.8f);
// Soft saturation (drive > 1 adds grit).
void Saturate(Wave& w, float drive);
// Frequency of a MIDI note number.
float NoteHz(int note);

}  // namespace tools::snd
