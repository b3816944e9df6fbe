// Sound effects and music. Until the sound library starts, every call does nothing and the game
// runs silently.
#pragma once

#include <cstdint>

// The player's switches of sound effects and music (Alt+F10, Alt+F11).
extern int32_t fSfxOn;
extern int32_t fMusicOn;

// Starts the sound library; a failed start only switches sound off.
void InitSound();
// Loads the sound effects.
void LoadSfx();
// Stops the current channel.
void StopSfx();
// Stops every sound and shuts the sound library down, if it is running.
void ShutdownSoundIfRunning();
// Stops the one-off sound track, if one plays.
void StopTrack();

// Picks the tune of PlayMusic(nullptr): MusicTable[MusicCounter mod 13].
extern int32_t MusicCounter;
// Loads a tune (the named file, or the one MusicCounter picks) and, with `play`, plays it;
// nothing while fMusicOn is 0.
void PlayMusic(const char* name, int32_t play);
void StopMusic();

// Plays a row of the sample table; `scale` is a 16.16 volume fraction, 0 for full.
void PlaySfx(int32_t sample, int32_t scale);
