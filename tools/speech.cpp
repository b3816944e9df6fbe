/*
 * Turns text into float samples with espeak-ng, in this process or spread over forked workers.
 * Speak sets the voice, gathers the samples that the library hands to a callback, then trims and
 * levels them. SpeakAll gives each worker a temporary file, through which its results come back as
 * 16-bit samples for the parent to put in job order. SpeechCue needs no synthesiser and builds its
 * two notes from the sound shapes.
 */
#include "tools/speech.h"

#include <espeak-ng/speak_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "tools/sound_shapes.h"
#include "tools/wav_writer.h"

namespace tools {
namespace {

// Where the callback puts its samples; set only while Speak is synthesising.
std::vector<float>* collecting = nullptr;

int Collect(short* wav, int count, espeak_EVENT*) {
  if (wav && collecting)
    for (int i = 0; i < count; ++i) collecting->push_back(wav[i] / 32768.0f);
  // Zero tells espeak-ng to carry on with the synthesis.
  return 0;
}

bool Started() {
  // Runs once per process, and a failure is remembered too. A library rate other than kWavRate
  // counts as failure, since the samples are not resampled.
  static const bool started = [] {
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate != kWavRate) return false;
    espeak_SetSynthCallback(Collect);
    return true;
  }();
  return started;
}

// Drops the silence around the words.
void Trim(std::vector<float>& w) {
  auto loud = [](float s) { return std::fabs(s) > 0.01f; };
  auto first = std::find_if(w.begin(), w.end(), loud);
  auto last = std::find_if(w.rbegin(), w.rend(), loud).base();
  // With no sample above the threshold, `first` is the end and `last` the beginning, so the wave
  // is left whole.
  if (first >= last) return;
  size_t pad = snd::Frames(0.03f);
  size_t from = static_cast<size_t>(first - w.begin()) > pad ? first - w.begin() - pad : 0;
  size_t to = std::min(w.size(), static_cast<size_t>(last - w.begin()) + pad);
  w = std::vector<float>(w.begin() + from, w.begin() + to);
}

}  // namespace

bool Speak(const Voice& voice, const std::string& text, std::vector<float>& out) {
  out.clear();
  if (!Started() || espeak_SetVoiceByName(voice.name) != EE_OK) return false;
  espeak_SetParameter(espeakRATE, voice.rate, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  collecting = &out;
  espeak_ERROR e = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                espeakCHARS_UTF8, nullptr, nullptr);
  // Waits for the synthesis to finish before `collecting` is cleared, or late samples would be
  // lost.
  espeak_Synchronize();
  collecting = nullptr;
  Trim(out);
  if (e != EE_OK || out.empty()) return false;
  snd::Normalise(out, 0.85f);
  snd::FadeOut(out, 0.01f);
  return true;
}

std::vector<Spoken> SpeakAll(const std::vector<SpeechJob>& jobs, int workers) {
  std::vector<Spoken> results(jobs.size());
  // At least one worker starts, even for an empty list, and no more than there are jobs.
  workers = std::max(1, std::min<int>(workers, static_cast<int>(jobs.size())));
  std::vector<std::FILE*> files;
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    std::FILE* file = std::tmpfile();
    if (!file) throw std::runtime_error("no temporary file for the speech");
    // Empties the stdio buffers before the fork, so that a child does not inherit pending output
    // and write it a second time.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("the speech workers cannot start");
    if (pid == 0) {
      // Each worker says every workers-th job: a flag, a count and the 16-bit samples.
      for (size_t j = w; j < jobs.size(); j += workers) {
        std::vector<float> out;
        uint8_t said = Speak(jobs[j].voice, jobs[j].text, out) ? 1 : 0;
        uint32_t count = static_cast<uint32_t>(out.size());
        std::vector<int16_t> pcm(count);
        for (uint32_t i = 0; i < count; ++i)
          pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(out[i], -1.0f, 1.0f) * 32767.0f));
        std::fwrite(&said, 1, 1, file);
        std::fwrite(&count, sizeof count, 1, file);
        std::fwrite(pcm.data(), sizeof(int16_t), count, file);
      }
      // _exit does not flush stdio, so the results must be pushed out here.
      std::fflush(file);
      ::_exit(std::ferror(file) ? 1 : 0);
    }
    files.push_back(file);
    children.push_back(pid);
  }
  bool ok = true;
  for (int w = 0; w < workers; ++w) {
    int status = 0;
    // waitpid stands first in the condition so that every child is still waited for after an
    // earlier one has failed.
    ok = ::waitpid(children[w], &status, 0) == children[w] && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0 && ok;
    // Parent and child share the file offset, which the child's writes left at the end.
    std::rewind(files[w]);
    // Follows the same stride as the worker: with 7 jobs and 3 workers, file 0 holds jobs 0, 3 and
    // 6.
    for (size_t j = w; ok && j < jobs.size(); j += workers) {
      uint8_t said = 0;
      uint32_t count = 0;
      ok = std::fread(&said, 1, 1, files[w]) == 1 &&
           std::fread(&count, sizeof count, 1, files[w]) == 1;
      std::vector<int16_t> pcm(ok ? count : 0);
      ok = ok && std::fread(pcm.data(), sizeof(int16_t), count, files[w]) == count;
      results[j].said = said != 0;
      for (int16_t v : pcm) results[j].samples.push_back(v / 32768.0f);
    }
    std::fclose(files[w]);
  }
  if (!ok) throw std::runtime_error("a speech worker failed");
  return results;
}

std::vector<float> SpeechCue(const std::string& text) {
  // Counts bytes, not characters: 20 bytes give 1.3 seconds, so two notes of 0.65 seconds each.
  float seconds = std::clamp(0.065f * text.size(), 0.4f, 12.0f);
  snd::Wave w;
  for (int i = 0; i < 2; ++i) {
    snd::Wave n = snd::Tone(seconds / 2, snd::NoteHz(i ? 64 : 69), snd::Shape::kTriangle);
    snd::Attack(n, 0.01f, seconds / 4);
    snd::Mix(w, n, i * seconds / 2);
  }
  snd::Normalise(w, 0.6f);
  return w;
}

}  // namespace tools
