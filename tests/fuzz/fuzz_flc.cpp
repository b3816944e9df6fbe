// FLC pictures and clips where the game opens them: the first byte picks the place, the rest is
// the file, loaded by its stem as the game loads it. A picture that starts is decoded on through
// its ring frame; a clip is started and shown as the clip player shows it.
#include <cstdio>
#include <cstdlib>

#include "platform/clips.h"
#include "platform/directories.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "screens/control_panel.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

enum class Kind { kBackground, kStatus, kEstateWindow, kClip };

struct Place {
  Kind kind;
  int32_t x, y, flags;
};

// The menus' and title's backgrounds (into the load buffer), the panel's status picture, the
// view window's estate picture, and the clips of the scenes, the clip pop-up and the view window.
constexpr Place kPlaces[] = {
    {Kind::kBackground, 0, 0, 0},
    {Kind::kStatus, 0, 0, 0},
    {Kind::kEstateWindow, kAnimWindowX, kAnimWindowY, 0},
    {Kind::kClip, 0, 0, 0},
    {Kind::kClip, 102, 124, 0x2A0},
    {Kind::kClip, kAnimWindowX, kAnimWindowY, 0x10},
    {Kind::kClip, -1, -1, kFlcDoubled | kFlcKeepPalette},
};

void DecodeOn(uint8_t* flc) {
  int32_t frames = FlcHalf(flc, kFlcFramesAt);
  DecodeFlcFrames(flc, frames < 40 ? frames + 2 : 40);
}

}  // namespace

KV_FUZZ_TARGET(flc) {
  if (size < 1) return;
  fuzz::OpenDrawing();
  const Place& place = kPlaces[data[0] % std::size(kPlaces)];
  std::snprintf(GfxDir, sizeof GfxDir, "c:\\gfx\\");
  std::snprintf(FlicsDir, sizeof FlicsDir, "c:\\flics\\");
  GfxFfs = FlicsFfs = nullptr;
  const bool fromGfx = place.kind == Kind::kBackground || place.kind == Kind::kEstateWindow;
  fuzz::WriteFile(fromGfx ? "gfx/FUZZ.FLC" : "flics/FUZZ.FLC", data + 1, size - 1);
  const char* dir = fromGfx ? GfxDir : FlicsDir;

  uint8_t* owned = nullptr;
  uint8_t* const status = StatusPicture;
  fuzz::Guarded([&] {
    switch (place.kind) {
      case Kind::kBackground: {
        auto* pic = static_cast<uint8_t*>(LoadFile(dir, "FUZZ.", LoadBuffer, kLoadBufferDataSize));
        fuzz::Check(LoadedSize(pic) == size - 1, "the picture was not loaded whole");
        StartFlc(pic, place.x, place.y, place.flags, -1, nullptr);
        DecodeOn(pic);
        break;
      }
      case Kind::kStatus:
        StatusPicture = owned = static_cast<uint8_t*>(LoadFile(dir, "FUZZ.", nullptr, 0));
        ResetPanelButtons();
        break;
      case Kind::kEstateWindow:
        owned = static_cast<uint8_t*>(LoadFile(dir, "FUZZ.", nullptr, 0));
        StartFlc(owned, place.x, place.y, place.flags, -1, nullptr);
        DecodeOn(owned);
        break;
      case Kind::kClip:
        InitSpoolFlic(dir, "FUZZ.", place.flags, place.x, place.y);
        PlaySpoolFrame(1);
        PlaySpoolFrame(1);
        break;
    }
  });
  StopSpool();
  StatusPicture = status;
  FreeFile(owned);
  fuzz::Check(FileLoadDepth == 0, "a load left counted");
}
