// The mixer: one voice per loaded sample, summed with the tunes and clipped to 16 bits.
#include <algorithm>
#include <mutex>

#include "host/audio.h"
#include "host/audio_internal.h"
#include "host/xmi.h"

namespace host {
namespace {

// Holds each loaded sample as a Voice and mixes those that play whenever MixAudio is called. Load
// builds a Voice and files it in Mixer::voices, and the other calls find it by handle and change
// its play state. They and MixAudio take the same lock, since the device pulls from its own
// thread. MixPcm adds decoded frames directly, while MixTune feeds MIDI events to the one
// synthesiser, so a single tune sounds at a time. AudioStartup must come first, as Load refuses
// without it.
struct Voice {
  bool tune = false;
  std::vector<int16_t> pcm;       // the decoded frames, unless they are played from the file
  const int16_t* frames = nullptr;  // the frames played: pcm's, or the file's own
  size_t length = 0;
  XmiSequence sequence;
  bool playing = false;
  int32_t playsLeft = 0;  // 0 endless
  int32_t volume = kMaxVolume;
  uint64_t position = 0;  // frames into the current play
  size_t nextEvent = 0;
};

struct Mixer {
  std::mutex lock;
  bool running = false;
  bool device = false;
  // Only the pointer is kept, and it is read when the synthesiser is first wanted, so the string
  // must last until then.
  const char* soundFont = nullptr;
  // Remembers a failed attempt too, so that a missing font is not tried again for each tune.
  bool synthTried = false;
  std::unique_ptr<audio::Synth> synth;
  std::vector<std::unique_ptr<Voice>> voices;  // handle - 1
  int32_t master = kMaxVolume;
  Voice* tune = nullptr;  // the voice the synthesiser plays
  std::vector<int32_t> mix;
};

Mixer& State() {
  static Mixer* mixer = new Mixer;  // lives to the end: the device may pull during exit
  return *mixer;
}

// Gives nullptr both for a handle out of range and for a slot whose sample was unloaded. The
// caller holds the lock.
Voice* Find(Mixer& m, SampleHandle h) {
  if (h < 1 || h > static_cast<SampleHandle>(m.voices.size())) return nullptr;
  return m.voices[h - 1].get();
}

uint64_t TickFrame(uint32_t tick) { return uint64_t{tick} * kAudioRate / kXmiTicksPerSecond; }

// Serves effects as well as tunes. The synthesiser is silenced only when this voice owns it, so
// halting an effect leaves the current tune sounding.
void StopTune(Mixer& m, Voice* v) {
  v->playing = false;
  if (m.tune == v) {
    if (m.synth) m.synth->Silence();
    m.tune = nullptr;
  }
}

// Carries on across the end of a play within one block: a 300-frame sample with two plays left,
// asked for 1024 frames, adds 600 and stops.
void MixPcm(Voice& v, int32_t* out, int frames) {
  int done = 0;
  while (done < frames && v.playing) {
    uint64_t left = v.length - v.position;
    int n = static_cast<int>(std::min<uint64_t>(left, frames - done));
    const int16_t* src = v.frames + v.position;
    for (int i = 0; i < n; ++i) out[done + i] += src[i] * v.volume / kMaxVolume;
    done += n;
    v.position += n;
    if (v.position >= v.length) {
      v.position = 0;
      if (v.playsLeft == 1)
        v.playing = false;
      else if (v.playsLeft > 1)
        --v.playsLeft;
    }
  }
}

// Renders in pieces that end where the next event is due, so each event takes effect on its own
// frame and not at the block's edge. From position 1000 with 1024 frames wanted and an event at
// 1500, it renders 500, sends the event, then goes on with the other 524.
void MixTune(Mixer& m, Voice& v, int32_t* out, int frames) {
  const std::vector<MidiEvent>& events = v.sequence.events;
  uint64_t length = TickFrame(v.sequence.lengthTicks);
  // Both volumes at 127 give 1.0; a master of 127 with a voice at 64 gives about 0.5.
  float gain = static_cast<float>(m.master) * v.volume / (kMaxVolume * kMaxVolume);
  int done = 0;
  while (done < frames && v.playing) {
    uint64_t until = std::min<uint64_t>(v.position + (frames - done), length);
    if (v.nextEvent < events.size()) until = std::min(until, TickFrame(events[v.nextEvent].tick));
    int n = static_cast<int>(until - v.position);
    // Without a synthesiser the position still moves on, so a silent tune ends at its proper time.
    if (n > 0 && m.synth) m.synth->Render(out + done, n, gain);
    done += n;
    v.position = until;
    while (v.nextEvent < events.size() && TickFrame(events[v.nextEvent].tick) <= v.position) {
      const MidiEvent& e = events[v.nextEvent++];
      if (m.synth) m.synth->Send(e.status, e.data1, e.data2);
    }
    if (v.position >= length && v.nextEvent >= events.size()) {
      v.position = 0;
      v.nextEvent = 0;
      // A tune of no length stops even when set to play endlessly, since repeating it would never
      // fill the block.
      if (v.playsLeft == 1 || length == 0)
        StopTune(m, &v);
      else if (v.playsLeft > 1)
        --v.playsLeft;
    }
  }
}

}  // namespace

bool AudioStartup(bool device, const char* soundFont) {
  AudioShutdown();
  Mixer& m = State();
  // Opened before the lock is taken, because the device may start pulling at once and MixAudio
  // needs that lock.
  if (device && !audio::OpenDevice()) return false;
  std::lock_guard<std::mutex> guard(m.lock);
  m.running = true;
  m.device = device;
  m.soundFont = soundFont;
  m.synthTried = false;
  m.master = kMaxVolume;
  return true;
}

void AudioShutdown() {
  Mixer& m = State();
  // Closing waits for a pull in progress, which may itself be waiting for the lock; holding the
  // lock here would deadlock.
  if (m.device) audio::CloseDevice();
  std::lock_guard<std::mutex> guard(m.lock);
  m.device = false;
  m.running = false;
  m.voices.clear();
  m.tune = nullptr;
  m.synth.reset();
  m.synthTried = false;
}

// Read without the lock, as MixAudio never writes these two flags.
bool AudioRunning() { return State().running; }
bool AudioDeviceOpen() { return State().device; }

bool MusicAvailable() {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  if (m.running && !m.synthTried) {
    m.synthTried = true;
    m.synth = audio::Synth::Create(m.soundFont);
  }
  return m.synth != nullptr;
}

namespace {

// Reading and decoding happen before the lock is taken, so a long file does not hold up the
// device's pulls.
SampleHandle Load(const void* data, uint32_t size, bool inPlace) {
  if (!AudioRunning() || !data) return 0;
  auto voice = std::make_unique<Voice>();
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (size >= 4 && std::equal(bytes, bytes + 4, "FORM")) {
    if (!ReadXmi(bytes, size, voice->sequence)) return 0;
    voice->tune = true;
    // Called to create the synthesiser; its result does not matter here. It takes the lock itself,
    // so it must come before the guard below.
    MusicAvailable();
  } else if (!audio::DecodeWav(data, size, voice->pcm, inPlace ? &voice->frames : nullptr,
                               &voice->length)) {
    return 0;
  } else if (!voice->frames) {
    // The Voice stays at one heap address while the vector of pointers grows, so this pointer into
    // its own pcm remains valid.
    voice->frames = voice->pcm.data();
    voice->length = voice->pcm.size();
  }
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  // Freed slots are filled first: after sample 2 of 3 is unloaded, the next load returns handle 2
  // again.
  for (size_t i = 0; i < m.voices.size(); ++i) {
    if (!m.voices[i]) {
      m.voices[i] = std::move(voice);
      return static_cast<SampleHandle>(i + 1);
    }
  }
  m.voices.push_back(std::move(voice));
  return static_cast<SampleHandle>(m.voices.size());
}

}  // namespace

SampleHandle LoadSample(const void* data, uint32_t size) { return Load(data, size, false); }
SampleHandle LoadSampleInPlace(const void* data, uint32_t size) { return Load(data, size, true); }

void UnloadSample(SampleHandle h) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  Voice* v = Find(m, h);
  if (!v) return;
  // Must come before the reset, or Mixer::tune could be left pointing at a destroyed voice.
  StopTune(m, v);
  m.voices[h - 1].reset();
}

void PlaySample(SampleHandle h, int32_t plays) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  Voice* v = Find(m, h);
  if (!v) return;
  v->position = 0;
  v->nextEvent = 0;
  // A negative count becomes 0 and so plays endlessly.
  v->playsLeft = std::max(plays, 0);
  v->playing = true;
  if (v->tune) {
    // The tune replaced keeps its handle and can be played again. The synthesiser is then silenced
    // and reset, so no notes or settings carry over into the new tune.
    if (m.tune && m.tune != v) m.tune->playing = false;
    m.tune = v;
    if (m.synth) {
      m.synth->Silence();
      m.synth->Reset();
    }
  }
}

void HaltSample(SampleHandle h) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  if (Voice* v = Find(m, h)) StopTune(m, v);
}

void SetSampleVolume(SampleHandle h, int32_t volume) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  if (Voice* v = Find(m, h)) v->volume = std::clamp(volume, 0, kMaxVolume);
}

int32_t SampleVolume(SampleHandle h) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  Voice* v = Find(m, h);
  return v ? v->volume : 0;
}

bool SamplePlaying(SampleHandle h) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  Voice* v = Find(m, h);
  return v && v->playing;
}

void SetMusicMaster(int32_t volume) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  m.master = std::clamp(volume, 0, kMaxVolume);
}

int32_t MusicMaster() { return State().master; }

void MixAudio(int16_t* out, int frames) {
  Mixer& m = State();
  std::lock_guard<std::mutex> guard(m.lock);
  if (frames <= 0) return;
  // Summing in 32 bits puts off clipping until all voices are in: 20000 and 20000 make 40000,
  // clipped to 32767, while 20000, 20000 and -10000 come out as 30000.
  m.mix.assign(static_cast<size_t>(frames), 0);
  for (auto& v : m.voices) {
    if (!v || !v->playing) continue;
    if (v->tune) {
      if (v.get() == m.tune) MixTune(m, *v, m.mix.data(), frames);
    } else {
      MixPcm(*v, m.mix.data(), frames);
    }
  }
  for (int i = 0; i < frames; ++i)
    out[i] = static_cast<int16_t>(std::clamp(m.mix[i], -32768, 32767));
}

}  // namespace host
