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
