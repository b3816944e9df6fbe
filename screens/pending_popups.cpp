// Placeholders for what the pop-up messages call of the clip streamer, until the part that owns it
// lands: the request is kept and no clip ever plays.
#include <cstdio>

#include "platform/clips.h"

const char* SpoolDir = nullptr;
char SpoolName[16] = "";
int32_t SpoolX = 0, SpoolY = 0, SpoolFlags = 0;
int32_t SpoolEnded = 0;

void InitSpoolFlic(const char* dir, const char* name, int32_t flags, int32_t x, int32_t y) {
  SpoolDir = dir;
  std::snprintf(SpoolName, sizeof SpoolName, "%s", name ? name : "");
  SpoolX = x;
  SpoolY = y;
  SpoolFlags = flags;
  SpoolEnded = 0;
}

void PlaySpoolFrame(int32_t) {}
