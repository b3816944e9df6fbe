// Sound output: one mixer of our own, pulled by SDL's audio device (22050 Hz, signed 16-bit,
// mono) or, without a device, by the caller (tests, benchmarks, the headless host). Samples are
// WAV files (read and converted by SDL) and XMI tunes (our sequencer driving a General MIDI
// synthesiser); each loaded sample is one voice, so playing it again restarts it.
// Main thread only, apart from the device's own pulls.
#pragma once

#include <cstdint>

namespace host {

inline constexpr int kAudioRate = 22050;
// The longest sample, at the mixer's rate: half an hour, as the longest tune. A file that would
// play longer does not decode (a small file at a very low rate would otherwise take gigabytes
// once converted).
inline constexpr uint64_t kMaxSampleFrames = uint64_t{kAudioRate} * 60 * 30;
inline constexpr int kMaxVolume = 127;
inline constexpr const char kDefaultSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

using SampleHandle = int32_t;  // 0 none

// Starts the mixer; with `device` SDL's audio device pulls it. False (and nothing started) when
// the device cannot be opened. `soundFont` is the synthesiser's font; without one the tunes are
// silent and the effects still play.
bool AudioStartup(bool device, const char* soundFont = kDefaultSoundFont);
// Stops the device and the synthesiser and drops every sample.
void AudioShutdown();
bool AudioRunning();
bool AudioDeviceOpen();

// Decodes a WAV or XMI file held in memory (the data is not kept); 0 when it does not decode.
SampleHandle LoadSample(const void* data, uint32_t size);
// The same, but a WAV file already in the mixer's format (22050 Hz, 16-bit mono) is played from
// `data` itself, which must then stay untouched until the sample is unloaded; any other file is
// decoded into a copy as above.
SampleHandle LoadSampleInPlace(const void* data, uint32_t size);
// Stops and drops a sample.
void UnloadSample(SampleHandle sample);
// Starts a sample from its beginning, `plays` times (0 endlessly).
void PlaySample(SampleHandle sample, int32_t plays);
void HaltSample(SampleHandle sample);
// 0 to 127, linear.
void SetSampleVolume(SampleHandle sample, int32_t volume);
int32_t SampleVolume(SampleHandle sample);
bool SamplePlaying(SampleHandle sample);
// The music master volume, 0 to 127: scales every tune.
void SetMusicMaster(int32_t volume);
int32_t MusicMaster();
// False when no synthesiser could be made (no library or no font): tunes then play silently.
bool MusicAvailable();

// Mixes the next `frames` frames into `out` (what the device does on its own).
void MixAudio(int16_t* out, int frames);

}  // namespace host
