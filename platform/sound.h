// Sound effects, one-off sound tracks and background music. Every sample is loaded at start-up
// from the SFX container into one table and played by its row; two rows hold the one-off track
// and the current tune. If sound cannot start, every call does nothing and the game runs silently.
#pragma once

#include <cstdint>

inline constexpr int32_t kSfxRows = 165;
inline constexpr int32_t kTrackSlot = 163;  // the one-off track (speech, ambience)
inline constexpr int32_t kMusicSlot = 164;  // the current tune
inline constexpr int32_t kRaveSample = 65;  // the party noise
inline constexpr int32_t kMusicTunes = 13;
// Samples stop being loaded once this many bytes are in.
inline constexpr uint32_t kSfxBudget = 32800000;
// A repeat value that makes a long loop.
inline constexpr int32_t kLongLoop = 999;

struct SfxRecord {
  void* data;          // the loaded file (a LoadFile block), nullptr until loaded
  int32_t handle;      // the mixer's sample, 0 none
  int32_t volume;      // current volume, 0 to 127
  const char* stem;    // the file is the stem + ".WAV"; nullptr for the two slots and QUIET
  int32_t shared;      // 0 marks the one sample of the exclusive channel
  int32_t baseVolume;
  int32_t spare;       // read by no code
  int32_t repeat;      // played repeat + 1 times
  int32_t language;    // 1: spoken, one file per language
};

struct MusicRecord {
  const char* midiFile;
  const char* digitalFile;  // not used: music always plays the MIDI file
  const char* title;        // not used
};

extern SfxRecord SfxTable[kSfxRows];
extern const MusicRecord MusicTable[kMusicTunes];
// The name suffixes of the spoken samples' files in languages 1 to 4 ("_F", ...).
extern const char* const kSfxLanguageSuffix[5];

// State of this machine's sound.
extern int32_t SoundRunning;
extern int32_t SoundOff;       // the sound library did not start
extern int32_t DigitalDriver;
extern int32_t MidiDriver;
extern int32_t SfxCount;       // 165 after loading, 0 without sound
// The player's switches of sound effects and music (Alt+F10, Alt+F11).
extern int32_t fSfxOn;
extern int32_t fMusicOn;
extern int32_t fDigitalMusic;  // stays 0
extern int32_t ExclusiveSfx;   // -1 or the sample on the exclusive channel
extern int32_t ExclusiveAge;   // frames since it started
extern int32_t RaveLevel;      // loudness of the party noise
extern int32_t RaveLevelShown;
extern int32_t MusicLevel;     // the music master volume wanted
extern int32_t MusicLevelSet;  // the one last handed to the mixer, -1 none yet
extern int32_t MusicCounter;   // picks the tune of PlayMusic(nullptr)

// Starts sound for the main window; a failed start only switches sound off. Answers 0.
int32_t InitSound();
void SoundStartup();
void ShutdownSound();
// ShutdownSound when sound runs.
void ShutdownSoundIfRunning();
// Loads every sample from the SFX directory and registers it.
void LoadSfx();
void RegisterSfx();
void UnregisterSfx();
void FreeSfx();
// Plays a row of the sample table; `scale` is a 16.16 volume fraction, 0 for full. Rows outside
// 0 to 164 do nothing.
void PlaySfx(int32_t sample, int32_t scale);
// Halts the exclusive channel's sample.
void StopSfx();
// Plays one of `count` listed samples, picked with LocalRandom; 0 plays nothing.
void PlayRandomSfx(int32_t count, const int32_t* samples);
// Loads a WAV file into the track slot (stopping the previous track) and, with `play`, plays it;
// a nonzero `repeats` replaces the slot's repeat value for this play.
void PlayTrack(const char* dir, const char* name, int32_t play, int32_t repeats);
// Stops and frees the track and turns the music back to MusicVolume.
void StopTrack();
// Loads a tune (the named file, or MusicTable[MusicCounter mod 13]) into the music slot and,
// with `play`, plays it; nothing while fMusicOn is 0.
void PlayMusic(const char* name, int32_t play);
void StopMusic();
// Once per displayed frame: the exclusive channel's fade, the party noise and the music volume.
void UpdateSoundFade();
