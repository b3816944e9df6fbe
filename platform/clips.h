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
