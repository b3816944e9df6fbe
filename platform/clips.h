// The clip streamer's words that the FLC player reads and writes for a streamed FLC clip, whose
// header and window onto its frames lie in the spool buffer.
#pragma once

#include <cstdint>

#include "platform/file_thread.h"  // the request words bNewSpoolFile and bCloseSpoolFile

// A frame is ready to be shown.
extern int32_t bSpoolReady;
// Set in a pass in which an FLC clip looped.
extern int32_t SpoolLooped;

// Brings the next `frames` frames of the streamed clip into the spool buffer's window.
void NextSpoolFrame(int32_t frames);

// The clip being played: its directory variable, name as requested, position and flags.
extern const char* SpoolDir;
extern char SpoolName[16];
extern int32_t SpoolX, SpoolY, SpoolFlags;
// The clip has reached its last frame.
extern int32_t SpoolEnded;

// Stops the current clip and starts the named one.
void InitSpoolFlic(const char* dir, const char* name, int32_t flags, int32_t x, int32_t y);
// Shows what is ready of the current clip.
void PlaySpoolFrame(int32_t framesPerStep);

// What start-up and shutdown call of the clip player (placeholders until it lands,
// platform/pending_startup.cpp). ClipFinished is set when the current clip has shown its last
// frame (also by PopMode and ReturnToMode, so that a screen starts its clip afresh); StopSpool
// closes the current clip.
extern int32_t ClipFinished;
void StopSpool();
// Set between a clip's start and its first frame.
extern int32_t SpoolStart;
// Whether the current clip's sound plays; the view window switches it off while a building idles.
extern int32_t SpoolSoundOn;
