// The parts of the sound generator: synthesised effects, spoken lines, composed scores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bytes.h"

namespace tools {

// The effect of a stem of the sample table; false when no recipe has that stem.
bool SynthesiseEffect(const std::string& stem, std::vector<float>& out);

inline constexpr int kSpeechLanguages = 5;
extern const char* const kSpeechVoices[kSpeechLanguages];  // espeak-ng voices by language

// A spoken sample of the table, worded per language.
struct SpokenRow {
  const char* stem;
  const char* words[kSpeechLanguages];
  int pitch;  // the speaker's voice, 0 to 100
};
extern const SpokenRow kSpokenRows[];
extern const size_t kSpokenRowCount;

// A sample that is a voice but not a language row: said once, in English.
struct VocalEffect {
  const char* stem;
  const char* words;
  int pitch;
  int rate;
};
extern const VocalEffect kVocalEffects[];
extern const size_t kVocalEffectCount;

// The lines of a speech container: stem and wording per language.
struct SpeechLine {
  std::string stem;
  std::string words[kSpeechLanguages];
};
std::vector<SpeechLine> ContainerLines();

// A composed piece: its notes on MIDI channels (9 the drums), its instruments and length.
struct ScoreNote {
  uint32_t tick;
  uint8_t channel;
  uint8_t note;
  uint8_t velocity;
  uint32_t duration;
};
struct Score {
  uint32_t length = 0;   // ticks; every note ends by then, so the piece loops cleanly
  int programs[9] = {};  // General MIDI instruments of channels 0 to 8
  int channelVolume[9] = {};
  std::vector<ScoreNote> notes;
};

// The thirteen tunes, in MusicTable order, and the tracks.
Score ComposeTune(int tune);
struct Track {
  const char* file;
  int style;
};
extern const Track kTracks[];
extern const size_t kTrackCount;
Score ComposeTrack(int track);

Bytes TuneFile(const Score& score);
// Renders a score with simple instruments of our own (the tracks are WAV files).
std::vector<float> RenderScore(const Score& score);

}  // namespace tools
