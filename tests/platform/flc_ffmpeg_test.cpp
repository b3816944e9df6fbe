// Our FLC player and ffmpeg, an independent decoder, must agree on every frame, pixel for pixel.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/screen_buffers.h"
#include "tests/platform/sprite_fixture.h"
#include "tools/flc_writer.h"
#include "tools/gen_palettes.h"

namespace {

using tools::Bytes;
using tools::FlcFrame;
using tools::FlcPicture;

// Plays a file in both decoders and compares what they show. The player draws 16-bit colours into
// WorkBuffer while ffmpeg hands over 24-bit pixels, so ffmpeg's are reduced to the 565 layout
// before the comparison.
class FlcAgainstFfmpegTest : public testsupport::PrinterTest {
 protected:
  // ffmpeg's frames of a file as 24-bit pixels, one after the other.
  Bytes Ffmpeg(const Bytes& file) {
    std::string path = Native("clip.flc");
    WriteFile("clip.flc", file);
    // The passthrough mode makes ffmpeg write each decoded frame once, neither repeated nor
    // dropped to suit a frame rate. Its error text goes into the same pipe, so after a failure the
    // output starts with the reason, and the check on pclose can show it.
    std::string command = "ffmpeg -v error -nostdin -i '" + path +
                          "' -f rawvideo -pix_fmt rgb24 -fps_mode passthrough - 2>&1";
    Bytes out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
      uint8_t chunk[65536];
      for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.insert(out.end(), chunk, chunk + n);
      EXPECT_EQ(::pclose(pipe), 0) << std::string(out.begin(), out.end()).substr(0, 400);
    }
    return out;
  }

  // Plays the file frame by frame (its frames, then the ring frame) and compares each with ffmpeg's.
  void Agree(const Bytes& file, const std::string& name) {
    SCOPED_TRACE(name);
    // ffmpeg works on a file on disk and the player on a copy in memory, because playing writes
    // its state into the header.
    Bytes theirs = Ffmpeg(file);
    uint8_t* data = testsupport::LoadedCopy(file);
    const int32_t w = FlcHalf(data, kFlcWidthAt), h = FlcHalf(data, kFlcHeightAt);
    const size_t frameBytes = static_cast<size_t>(w) * h * 3;
    // The header's count leaves out the ring frame, which leads from the last picture back to the
    // first. ffmpeg puts that one out too, hence one more.
    const int32_t frames = FlcHalf(data, kFlcFramesAt) + 1;
    ASSERT_EQ(theirs.size(), frameBytes * frames) << "ffmpeg gave another number of frames";
    // StartFlc already draws the first frame, so DecodeFlcFrames is called only from the second
    // one on.
    for (int32_t k = 0; k < frames; ++k) {
      if (k == 0)
        StartFlc(data, 0, 0, 0, 120, nullptr);
      else
        DecodeFlcFrames(data, 1);
      const uint8_t* rgb = theirs.data() + frameBytes * k;
      int32_t differing = 0;
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x, rgb += 3) {
          // Keeps the top 5, 6 and 5 bits of red, green and blue: (255, 128, 8) becomes 31 << 11 |
          // 32 << 5 | 1 = 0xFC01.
          uint16_t expected = static_cast<uint16_t>((rgb[0] >> 3) << 11 | (rgb[1] >> 2) << 5 | (rgb[2] >> 3));
          // Every differing pixel is counted, but only the first three of a frame are reported one
          // by one, or a broken frame would flood the log.
          if (WorkBuffer[y * kScreenWidth + x] != expected && differing++ < 3)
            ADD_FAILURE() << "frame " << k << " differs at " << x << "," << y;
        }
      EXPECT_EQ(differing, 0) << "frame " << k;
    }
    FreeFile(data);
  }
};

TEST_F(FlcAgainstFfmpegTest, EveryGeneratedFlcDecodesAlike) {
  int32_t files = 0;
  for (const char* folder : {"gfx", "flics"}) {
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
    std::string path = std::string("c:\\") + folder + "\\DATA.FIL";
    FFS* ffs = FfsOpen(path.c_str(), 2, kFfsStreamAccess);
    ASSERT_NE(ffs, nullptr) << path;
    for (uint32_t i = 0; i < ffs->count; ++i) {
      std::string name = FfsEntryName(ffs->directory + i * kFfsEntrySize);
      // Other members are passed over. The size test comes first because substr would throw if a
      // shorter name made the start wrap round.
      if (name.size() < 4 || name.substr(name.size() - 4) != ".FLC") continue;
      FfsMember* m = FfsOpenMember(ffs, name.c_str());
      ASSERT_NE(m, nullptr);
      Bytes file(static_cast<size_t>(FfsSize(m)));
      EXPECT_EQ(FfsRead(file.data(), 1, file.size(), m), static_cast<int32_t>(file.size()));
      FfsCloseMember(m);
      Agree(file, name);
      ++files;
    }
    FfsClose(ffs);
  }
  // Without this the test would pass even if the containers held no FLC at all.
  EXPECT_GE(files, 2);
}

// A moving square over a striped ground, with a change of palette half-way.
std::vector<FlcFrame> Animation(int32_t w, int32_t h, int32_t frames) {
  std::vector<FlcFrame> out;
  std::array<uint8_t, 768> palette = tools::BasePalette();
  // The square is 9 by 7 pixels and moves 3 right and 2 down per frame. The frame number also
  // enters the colours of the ground, so pixels change outside the square as well.
  for (int32_t k = 0; k < frames; ++k) {
    FlcPicture p{w, h, {}};
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        bool square = x >= 3 * k && x < 3 * k + 9 && y >= 2 * k && y < 2 * k + 7;
        p.pixels.push_back(static_cast<uint8_t>(square ? 200 + k : (x / 4 + y / 3) % 2 ? 40 : 41 + (x + y + k) % 7));
      }
    std::optional<std::array<uint8_t, 768>> change;
    if (k == 0) change = palette;
    if (k == frames / 2) {
      // The cast keeps the value modulo 256: for colour 200, 255 - 800 = -545 is stored as 223.
      // The square is drawn with colours from 200 up, so the change of palette shows in it.
      for (int i = 200; i < 216; ++i) palette[3 * i] = static_cast<uint8_t>(255 - 4 * i);
      change = palette;
    }
    out.push_back({p, change});
  }
  return out;
}

TEST_F(FlcAgainstFfmpegTest, AnimationsDecodeAlikeFrameByFrame) {
  Agree(tools::BuildFlc(Animation(64, 48, 8)), "moving square");
  // 33 is odd, so the rows cannot be split evenly into pairs of pixels.
  Agree(tools::BuildFlc(Animation(33, 17, 5)), "odd width");
  tools::FlcOptions options;
  options.copyFirst = options.prefixChunk = options.postageStamp = true;
  Agree(tools::BuildFlc(Animation(40, 30, 4), options), "copied first frame, prefix and stamp");
}

}  // namespace
