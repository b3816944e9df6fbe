// The tunes' synthesiser: FluidSynth with a General MIDI font, rendering at the mixer's rate.
#include <dlfcn.h>
#include <malloc.h>
#include <fluidsynth.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "host/audio.h"
#include "host/audio_internal.h"

namespace host::audio {
namespace {

constexpr int kChunk = 512;

class FluidSynth final : public Synth {
 public:
  FluidSynth(fluid_settings_t* settings, fluid_synth_t* synth)
      : settings_(settings), synth_(synth) {}
  ~FluidSynth() override {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  void Reset() override { fluid_synth_system_reset(synth_); }
  void Silence() override { fluid_synth_all_sounds_off(synth_, -1); }
  void Send(uint8_t status, uint8_t a, uint8_t b) override {
    int ch = status & 0x0F;
    switch (status & 0xF0) {
      case 0x80:
        fluid_synth_noteoff(synth_, ch, a);
        break;
      case 0x90:
        fluid_synth_noteon(synth_, ch, a, b);
        break;
      case 0xA0:
        fluid_synth_key_pressure(synth_, ch, a, b);
        break;
      case 0xB0:
        fluid_synth_cc(synth_, ch, a, b);
        break;
      case 0xC0:
        fluid_synth_program_change(synth_, ch, a);
        break;
      case 0xD0:
        fluid_synth_channel_pressure(synth_, ch, a);
        break;
      case 0xE0:
        fluid_synth_pitch_bend(synth_, ch, a | (b << 7));
        break;
      default:
        break;
    }
  }
  void Render(int32_t* mix, int frames, float gain) override {
    while (frames > 0) {
      int n = std::min(frames, kChunk);
      std::fill(left_, left_ + n, 0.0f);
      std::fill(right_, right_ + n, 0.0f);
      fluid_synth_write_float(synth_, n, left_, 0, 1, right_, 0, 1);
      float scale = gain * 32767.0f * 0.5f;
      for (int i = 0; i < n; ++i)
        mix[i] += static_cast<int32_t>(std::lrint((left_[i] + right_[i]) * scale));
      mix += n;
      frames -= n;
    }
  }

 private:
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  float left_[kChunk];
  float right_[kChunk];
};

// Loads the font on the calling thread alone: the library's loader would otherwise start a team of
// OpenMP threads, one per processor, that stay for the program's life. The runtime is looked up
// rather than linked, since only the library brings it in. The loader's scratch, megabytes of it
// freed inside the heap, goes back to the system afterwards.
bool LoadFont(fluid_synth_t* synth, const char* soundFont) {
  using SetThreads = void (*)(int);
  using GetThreads = int (*)();
  auto set = reinterpret_cast<SetThreads>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  auto get = reinterpret_cast<GetThreads>(::dlsym(RTLD_DEFAULT, "omp_get_max_threads"));
  const int before = set && get ? get() : 0;
  if (before > 0) set(1);
  const bool loaded = fluid_synth_sfload(synth, soundFont, 1) != FLUID_FAILED;
  if (before > 0) set(before);
  ::malloc_trim(0);
  return loaded;
}

}  // namespace

std::unique_ptr<Synth> Synth::Create(const char* soundFont) {
  struct stat st;
  if (!soundFont || ::stat(soundFont, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", kAudioRate);
  fluid_settings_setnum(settings, "synth.gain", 0.6);
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.polyphony", 96);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  if (!LoadFont(synth, soundFont)) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
  }
  return std::make_unique<FluidSynth>(settings, synth);
}

}  // namespace host::audio
