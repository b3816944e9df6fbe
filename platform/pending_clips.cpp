// A still stand-in for the clip streamer, until the part that streams clips lands: a clip is the
// FLC file of its stem, loaded whole; its first frame is drawn at the clip's place by the first
// PlaySpoolFrame and stays there, and the clip counts as finished 120 ticks later.
#include <cstdio>
#include <cstring>

#include "host/paths.h"
#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/keyboard.h"
#include "platform/mode_trace.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"

namespace {

constexpr int32_t kStillTicks = 120;

uint8_t* clip = nullptr;     // the loaded FLC, or none
int32_t shownAt = -1;        // InternalClock at its first frame, -1 before it

bool ClipExists(const char* dir, const char* stem) {
  char name[32];
  std::snprintf(name, sizeof name, "%sFLC", stem);
  if (FFS* ffs = ContainerFor(dir)) {
    FfsMember* member = FfsOpenMember(ffs, name);
    if (!member) return false;
    FfsCloseMember(member);
    return true;
  }
  char path[kFilePathSize];
  std::snprintf(path, sizeof path, "%s%s", dir, name);
  std::FILE* file = host::OpenFile(path, "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace

const char* SpoolDir = nullptr;
char SpoolName[16] = "";
int32_t SpoolX = 0, SpoolY = 0, SpoolFlags = 0;
int32_t SpoolEnded = 0;
int32_t bSpoolReady = 0;
int32_t SpoolLooped = 0;
int32_t ClipStarting = 0;
int32_t SpoolSoundOn = 1;
int32_t ClipFinished = 0;

void NextSpoolFrame(int32_t) {}

void StopSpool() {
  if (clip) FreeFile(clip);
  clip = nullptr;
  shownAt = -1;
  bSpoolReady = 0;
  ClipStarting = 0;
  SpoolName[0] = '\0';  // no clip runs
}

void InitSpoolFlic(const char* dir, const char* name, int32_t flags, int32_t x, int32_t y) {
  StopSpool();
  if (!name) FatalError("Attempted to InitSpoolFlic with NULL name", 0);
  if (!name[0]) FatalError("InitSpoolFlic with blank name", 0);
  SpoolDir = dir;
  std::snprintf(SpoolName, sizeof SpoolName, "%s", name);
  SpoolX = x;
  SpoolY = y;
  SpoolFlags = flags;
  SpoolLooped = 0;
  SpoolEnded = 0;
  ClipFinished = 0;
  ClipStarting = 1;
  // A clip of an underscore name that is missing falls back to the default clip.
  if (!ClipExists(dir, SpoolName) && std::strchr(SpoolName, '_')) {
    dir = GfxDir;
    name = kDefaultClipStem;
  } else {
    name = SpoolName;
  }
  clip = static_cast<uint8_t*>(LoadFile(dir, name, nullptr, 0));
  bSpoolReady = 1;
}

void PlaySpoolFrame(int32_t) {
  SpoolLooped = 0;
  if (!clip) return;
  if (shownAt < 0) {
    StartFlc(clip, SpoolX, SpoolY, SpoolFlags, -1, nullptr);
    AddUpdateRegn(FlcWord(clip, kFlcXAt), FlcWord(clip, kFlcYAt), FlcHalf(clip, kFlcWidthAt),
                  FlcHalf(clip, kFlcHeightAt));
    shownAt = InternalClock;
    ClipStarting = 0;
    return;
  }
  if (!SpoolEnded && InternalClock - shownAt >= kStillTicks) {
    SpoolEnded = 1;
    SpoolLooped = 1;
    ClipFinished = 1;
  }
}

void PlaySpoolModal(const char* dir, const char* name, int32_t flags) {
  if (flags & kClipClearFirst) {
    FillPixelRegn(0, 0, kScreenWidth, kScreenHeight, 0);
    FullUpdate = 1;
  }
  InitSpoolFlic(dir, name, flags, 0, 0);
  TakeKey();
  if (Mouse) {
    GetButtonPress(Mouse, 0);
    GetButtonPress(Mouse, 1);
  }
  PlaySpoolFrame(1);
  PresentFrame();
  for (;;) {
    PlaySpoolFrame(1);
    if (SpoolEnded) break;
    if (Mouse) ReadMouse(Mouse);
    if (!(flags & kClipUnskippable)) {
      bool input = TakeKey() != 0;
      if (Mouse) {
        input = GetButtonPress(Mouse, 0).count > 0 || input;
        input = GetButtonPress(Mouse, 1).count > 0 || input;
      }
      if (input) break;
    }
    TraceModeWaiting();
    WaitForClockTick();
  }
  StopSpool();
}
