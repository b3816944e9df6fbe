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
// Set from a clip's start until its first frame has been shown.
extern int32_t ClipStarting;

// Set when the current clip has shown its last frame (also by PopMode and ReturnToMode, so that a
// screen starts its clip afresh); cleared when a clip starts. StopSpool closes the current clip.
extern int32_t ClipFinished;
void StopSpool();
// Whether the current clip's sound plays; the view window switches it off while a building idles.
extern int32_t SpoolSoundOn;

// PlaySpoolModal's flags: the screen cleared to colour 0 first; keys and clicks do not end it.
constexpr int32_t kClipClearFirst = 0x400;
constexpr int32_t kClipUnskippable = 0x1000;
// Plays a clip full screen until it ends or, unless kClipUnskippable, a key or click.
void PlaySpoolModal(const char* dir, const char* name, int32_t flags);

// The clip that stands in for a missing clip of an underscore name (graphics directory).
inline constexpr const char* kDefaultClipStem = "DEFLT_KV.";

// Until the clip streamer lands (platform/pending_clips.cpp) a clip is the still first frame of
// its FLC file (stem + "FLC"; a missing clip whose name has an underscore falls back to
// "DEFLT_KV." of the graphics directory), finishing 120 ticks after it was shown.
