// Speech made with espeak-ng at the game's rate.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct Voice {
  const char* name;  // an espeak-ng voice ("en-us", "fr", ...)
  int pitch = 50;    // 0 to 100
  int rate = 165;    // words a minute
};

// Speaks UTF-8 `text`; false when the synthesiser or the voice is missing.
bool Speak(const Voice& voice, const std::string& text, std::vector<float>& out);

struct SpeechJob {
  Voice voice;
  std::string text;
};
struct Spoken {
  bool said = false;  // false: the voice is missing
  std::vector<float> samples;
};
// Speaks every job, spread over worker processes (the synthesiser keeps global state, so it
// cannot run on several threads of one process). Results in job order.
std::vector<Spoken> SpeakAll(const std::vector<SpeechJob>& jobs, int workers);
// Two notes lasting about as long as `text` would take to say: the stand-in for a missing voice.
std::vector<float> SpeechCue(const std::string& text);

}  // namespace tools
