/*
 * Plays samples by their SfxTable row through the host mixer, with two rows reloaded for each new
 * track or tune. SoundStartup clears SoundOff, LoadSfx fills and registers the rows, and the play
 * calls start them by handle. UpdateSoundFade then ages the exclusive sample, lets RaveLevel decay
 * and turns the music down under loud party noise. Most calls return at once while SoundOff is
 * set.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>

#include "host/audio.h"
#include "host/host.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/clips.h"
#include "platform/random.h"
#include "platform/settings.h"

int32_t SoundRunning = 0;
int32_t SoundOff = 1;
int32_t DigitalDriver = 0;
int32_t MidiDriver = 0;
int32_t SfxCount = 0;
int32_t fSfxOn = 1;
int32_t fMusicOn = 1;
int32_t fDigitalMusic = 0;
int32_t ExclusiveSfx = -1;
int32_t ExclusiveAge = 0;
int32_t RaveLevel = 0;
int32_t RaveLevelShown = 0;
int32_t MusicLevel = 0;
int32_t MusicLevelSet = -1;
int32_t MusicCounter = 0;

namespace {

constexpr int32_t kFadeStart = 1000;
constexpr int32_t kFadeEnd = 1020;
constexpr int32_t kDuckedMusic = 2;
constexpr int32_t kDuckAbove = 1000;

void Halt(int32_t row) {
  if (SfxTable[row].handle) host::HaltSample(SfxTable[row].handle);
}

// Releases a row's sample (which also stops it) and its file.
void Release(SfxRecord& r) {
  if (r.handle) host::UnloadSample(r.handle);
  r.handle = 0;
  FreeFile(r.data);
  r.data = nullptr;
}

// Skips rows that already have a handle, so a repeated call does not load a sample twice.
void Register(SfxRecord& r) {
  if (r.data && !r.handle) r.handle = host::LoadSampleInPlace(r.data, LoadedSize(r.data));
}

// Sets the row's volume, scaled, and starts it repeat + 1 times (the mix is mono: no pan).
void Start(int32_t row, int32_t scale) {
  const SfxRecord& r = SfxTable[row];
  if (!r.handle) return;
  // A scale of 32768 is one half, so volume 100 becomes 50. The product is taken in 64 bits
  // because a large scale would overflow 32.
  int32_t volume = scale ? static_cast<int32_t>(int64_t{scale} * r.volume / 65536) : r.volume;
  // Set at every start, since a fade may have left the sample quieter.
  host::SetSampleVolume(r.handle, volume);
  host::PlaySample(r.handle, r.repeat + 1);
}

// Loads a file into a slot row and hands it to the mixer; a file that does not decode plays
// nothing.
void LoadSlot(int32_t row, const char* dir, const char* name) {
  // The old data pointer is overwritten here, so callers release the row first.
  SfxRecord& r = SfxTable[row];
  r.data = LoadFile(dir, name, nullptr, 0);
  Register(r);
}

}  // namespace

void SoundStartup() {
  MusicLevel = MusicVolume;
  MusicLevelSet = -1;
  MusicCounter = 0;
  fDigitalMusic = 0;
  const host::HostOptions& options = host::Options();
  if (!host::AudioStartup(options.audioDevice, options.soundFont)) {
    SoundOff = 1;
    DigitalDriver = MidiDriver = 0;
    return;
  }
  DigitalDriver = 1;
  MidiDriver = 1;
  SoundOff = 0;
}

int32_t InitSound() {
  SoundStartup();
  SoundRunning = 1;
  return 0;
}

void ShutdownSound() {
  // Samples are unloaded while the mixer is still up.
  FreeSfx();
  StopSpool();
  host::AudioShutdown();
  SoundOff = 1;
  DigitalDriver = MidiDriver = 0;
  SoundRunning = 0;
}

void ShutdownSoundIfRunning() {
  if (SoundRunning) ShutdownSound();
  KeyboardShutdown();
}

void LoadSfx() {
  SfxCount = 0;
  if (SoundOff) return;
  SfxCount = kSfxRows;
  uint32_t loaded = 0;
  bool variant = Language >= 1 && Language < 5;
  for (int32_t i = 0; i < kSfxRows; ++i) {
    SfxRecord& r = SfxTable[i];
    r.data = nullptr;
    if (!r.stem) continue;
    char name[32];
    bool spoken = r.language && variant;
    std::snprintf(name, sizeof name, "%s%s.WAV", r.stem,
                  spoken ? kSfxLanguageSuffix[Language] : "");
    // Spoken files of languages 1 to 4 play at half the base volume.
    r.volume = spoken ? r.baseVolume / 2 : r.baseVolume;
    // The budget is tested before each load, so the last file may overshoot it; later rows get a
    // volume but no data.
    if (i >= 1 && loaded < kSfxBudget) {
      r.data = LoadFile(SfxDir, name, nullptr, 0);
      loaded += LoadedSize(r.data);
    }
  }
  RegisterSfx();
}

void RegisterSfx() {
  if (SoundOff) return;
  for (SfxRecord& r : SfxTable) Register(r);
}

// Keeps the loaded files, so RegisterSfx can hand them to the mixer again.
void UnregisterSfx() {
  if (SoundOff) return;
  for (SfxRecord& r : SfxTable) {
    if (r.handle) host::UnloadSample(r.handle);
    r.handle = 0;
  }
}

void FreeSfx() {
  UnregisterSfx();
  for (int32_t i = 1; i < SfxCount; ++i) Release(SfxTable[i]);
  ExclusiveSfx = -1;
}

void PlaySfx(int32_t sample, int32_t scale) {
  if (sample < 0 || sample >= kSfxRows || !fSfxOn || SoundOff) return;
  bool exclusive = SfxTable[sample].shared == 0;
  // Only a sample with shared 0 cuts off the previous exclusive one; shared samples leave the
  // channel alone.
  if (exclusive && ExclusiveSfx >= 0) Halt(ExclusiveSfx);
  Start(sample, scale);
  if (exclusive) {
    ExclusiveSfx = sample;
    ExclusiveAge = 0;
  }
}

void StopSfx() {
  if (ExclusiveSfx >= 0) Halt(ExclusiveSfx);
  ExclusiveSfx = -1;
}

void PlayRandomSfx(int32_t count, const int32_t* samples) {
  if (count <= 0 || !samples) return;
  PlaySfx(samples[LocalRandom(static_cast<uint32_t>(count))], 0);
}

void PlayTrack(const char* dir, const char* name, int32_t play, int32_t repeats) {
  if (SoundOff) return;
  SfxRecord& r = SfxTable[kTrackSlot];
  Release(r);
  LoadSlot(kTrackSlot, dir, name);
  if (!play) return;
  // Start reads the repeat value when the track begins, so it can be put back straight after:
  // repeats 2 plays the track 3 times.
  int32_t repeat = r.repeat;
  if (repeats) r.repeat = repeats;
  PlaySfx(kTrackSlot, 0);
  r.repeat = repeat;
}

void StopTrack() {
  if (SoundOff) return;
  Release(SfxTable[kTrackSlot]);
  MusicLevel = MusicVolume;
}

void PlayMusic(const char* name, int32_t play) {
  if (SoundOff) return;
  // Comes before the fMusicOn test, so a call with music switched off still ends the current tune.
  StopMusic();
  if (!fMusicOn) return;
  // The second modulo keeps the index in range for a negative counter: -1 gives 12, and 14 gives
  // 1.
  if (!name) name = MusicTable[((MusicCounter % kMusicTunes) + kMusicTunes) % kMusicTunes].midiFile;
  LoadSlot(kMusicSlot, SfxDir, name);
  // Start rather than PlaySfx keeps the tune independent of fSfxOn and the exclusive channel.
  if (play) Start(kMusicSlot, 0);
}

void StopMusic() {
  if (SoundOff) return;
  Release(SfxTable[kMusicSlot]);
}

void UpdateSoundFade() {
  if (SoundOff) return;
  if (ExclusiveSfx >= 0) {
    ++ExclusiveAge;
    const SfxRecord& r = SfxTable[ExclusiveSfx];
    if (ExclusiveAge > kFadeEnd) {
      StopSfx();
    } else if (ExclusiveAge >= kFadeStart && r.handle) {
      // Falls in a straight line from full volume at age 1000 through half at 1010 to 0 at 1020;
      // the next frame stops the sample.
      host::SetSampleVolume(r.handle,
                            (kFadeEnd - ExclusiveAge) * r.volume / (kFadeEnd - kFadeStart));
    }
  }
  // The noise starts and stops as RaveLevel leaves or reaches 0. In between, the volume is sent
  // only when the level enters another step of 20.
  const SfxRecord& rave = SfxTable[kRaveSample];
  if (RaveLevel == 0 && RaveLevelShown != 0) {
    Halt(kRaveSample);
  } else if (RaveLevel != 0 && RaveLevelShown == 0) {
    PlaySfx(kRaveSample, RaveLevel);
  } else if (RaveLevel != 0 && RaveLevel / 20 != RaveLevelShown / 20 && rave.handle) {
    host::SetSampleVolume(rave.handle,
                          static_cast<int32_t>(int64_t{RaveLevel} * rave.volume / 65536));
  }
  RaveLevelShown = RaveLevel;
  // Loses a tenth and 500 more per frame, so 10000 becomes 8500 and the noise dies away unless the
  // level is raised again.
  RaveLevel = std::max<int32_t>(0, static_cast<int32_t>(int64_t{RaveLevel} * 90 / 100 - 500));
  // Exactly 1000 changes nothing either way. Music already at 2 or below is not lowered.
  if (RaveLevel > kDuckAbove && MusicLevel > kDuckedMusic)
    MusicLevel = kDuckedMusic;
  else if (RaveLevel < kDuckAbove && MusicLevel == kDuckedMusic)
    MusicLevel = MusicVolume;
  if (MusicLevel != MusicLevelSet) {
    host::SetMusicMaster(MusicLevel);
    MusicLevelSet = MusicLevel;
  }
}
