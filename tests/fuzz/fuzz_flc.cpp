// FLC pictures and animations: the first byte picks the clip flags, the rest is the file. A file
// that starts is decoded through its ring frame and on.
#include "platform/files.h"
#include "platform/flc.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(flc) {
  if (size < 1) return;
  fuzz::OpenDrawing();
  int32_t flags = (data[0] & 1 ? kFlcDoubled : 0) | (data[0] & 2 ? kFlcKeepPalette : 0);
  uint8_t* flc = fuzz::Loaded(data + 1, size - 1);
  fuzz::Guarded([&] {
    StartFlc(flc, -1, -1, flags, -1, nullptr);
    int32_t frames = FlcHalf(flc, kFlcFramesAt);
    DecodeFlcFrames(flc, frames < 40 ? frames + 2 : 40);
  });
  FreeFile(flc);
}
