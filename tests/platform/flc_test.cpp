/*
 * Tests the FLC player with small animations whose pixels are written as digits. Files are built
 * by tools::BuildFlc, or by WithSecondFrame where a test needs chunks the writer would not
 * produce, and loaded into memory that the player also uses for its state. StartFlc draws the
 * first frame and DecodeFlcFrames the following ones into WorkBuffer, which Shown turns back into
 * digits. The last test plays from SpoolBuffer instead, where only part of a clip may have
 * arrived.
 */
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clips.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/flc.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/timer.h"
#include "tests/platform/sprite_fixture.h"
#include "tools/flc_writer.h"

namespace {

using testsupport::LoadedCopy;
using testsupport::Rows;
using tools::FlcFrame;
using tools::FlcPicture;

// Index i is (8i, 0, 0), which the 565 layout turns into i << 11: pictures read back as digits.
std::array<uint8_t, 768> Reds() {
  // Colours from 32 up stay black. 8 x 31 = 248 is the last step that fits in a byte.
  std::array<uint8_t, 768> p{};
  for (int i = 0; i < 32; ++i) p[3 * i] = static_cast<uint8_t>(8 * i);
  return p;
}

FlcPicture Pic(const std::vector<std::string>& rows) {
  // The first row gives the width, so the other rows must be equally long.
  FlcPicture p{static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), {}};
  for (const std::string& r : rows)
    for (char c : r) p.pixels.push_back(static_cast<uint8_t>(c - '0'));
  return p;
}

class FlcTest : public testsupport::PrinterTest {
 protected:
  void TearDown() override {
    // Loaded data stay alive until here, so a test can go on using them after a fatal report, and
    // are freed before the base class takes down its part.
    for (uint8_t* d : loaded_) FreeFile(d);
    bSpoolReady = 0;
    SpoolLooped = 0;
    testsupport::PrinterTest::TearDown();
  }
  uint8_t* Load(const tools::Bytes& bytes) {
    loaded_.push_back(LoadedCopy(bytes));
    return loaded_.back();
  }
  uint8_t* Animation(const std::vector<std::vector<std::string>>& pictures, const tools::FlcOptions& o = {}) {
    std::vector<FlcFrame> frames;
    // Only the first frame brings the palette; the later ones go on with it.
    for (const auto& rows : pictures) frames.push_back({Pic(rows), frames.empty() ? std::optional(Reds()) : std::nullopt});
    return Load(tools::BuildFlc(frames, o));
  }
  // The work buffer as digits (red levels), '.' untouched, '?' anything else.
  static std::string Shown(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::string out;
    for (int32_t row = y; row < y + h; ++row) {
      if (row > y) out += '\n';
      for (int32_t col = x; col < x + w; ++col) {
        uint16_t v = WorkBuffer[row * kScreenWidth + col];
        // A digit needs the lower 11 bits, green and blue, to be zero and a red level below 10:
        // 0x2800 >> 11 is 5 and shows as '5'. The background is tested first, so untouched pixels
        // are never taken for a level.
        out += v == testsupport::kBackground ? '.' : (v & 0x7FF) == 0 && (v >> 11) < 10 ? static_cast<char>('0' + (v >> 11)) : '?';
      }
    }
    return out;
  }
  std::vector<uint8_t*> loaded_;
};

TEST_F(FlcTest, DataThatIsNotFlcIsRefused) {
  uint8_t* data = Animation({{"12"}});
  // Spoils one byte of the magic number while the rest of the file stays valid, so the refusal can
  // only come from that check.
  data[kFlcMagicAt] = 0x11;
  EXPECT_EQ(Fatal([&] { StartFlc(data, 0, 0, 0, -1, nullptr); }), "Error = Attempt to play non-FLC file\n");
}

// A file shorter than its header has neither magic nor room for the playback state.
TEST_F(FlcTest, AFileShorterThanItsHeaderIsDamaged) {
  // 127 is one byte short of the 128-byte header. The magic number is already there by then, so
  // the length has to be checked as well.
  for (size_t size : {0u, 10u, 100u, 127u}) {
    SCOPED_TRACE(size);
    tools::Bytes bytes = tools::BuildFlc({{Pic({"12"}), Reds()}});
    bytes.resize(size);
    uint8_t* data = Load(bytes);
    EXPECT_EQ(Fatal([&] { StartFlc(data, 0, 0, 0, -1, nullptr); }), "Error = Damaged flic file\n");
  }
}

// A damaged file that LoadFile loaded is named, as every decoder names its file.
TEST_F(FlcTest, ADamagedLoadedFileIsNamed) {
  tools::Bytes bytes = tools::BuildFlc({{Pic({"12"}), Reds()}});
  // A frame begins with its size, lowest byte first. 0x7F in the third byte makes that at least
  // 0x7F0000, over eight million bytes.
  bytes[kFlcHeaderSize + 2] = 0x7F;  // the first frame runs past the file
  WriteFile("flics/BROKEN.FLC", bytes);
  uint8_t* data = static_cast<uint8_t*>(LoadFile("c:\\flics\\", "BROKEN.", nullptr, 0));
  loaded_.push_back(data);
  EXPECT_EQ(Fatal([&] { StartFlc(data, 0, 0, 0, -1, nullptr); }),
            "Error = Damaged flic file BROKEN.FLC\n");
  // A header copy of it plays its frames: the report names the file they come from.
  uint8_t header[kFlcHeaderSize];
  std::memcpy(header, data, sizeof header);
  // The last argument names the data that the frames are taken from. The copied header sits on the
  // stack and was not loaded from a file, so the name in the report has to come from there.
  EXPECT_EQ(Fatal([&] { StartFlc(header, 0, 0, 0, -1, data); }),
            "Error = Damaged flic file BROKEN.FLC\n");
}

TEST_F(FlcTest, NegativePositionsCentreOnTheScreen) {
  // A picture of 320 by 10 is centred at (800 - 320) / 2 = 240 and (600 - 10) / 2 = 295. Doubled
  // it takes 640 by 20, which gives 80 and 290.
  std::string row(320, '1');
  uint8_t* data = Animation({std::vector<std::string>(10, row)});
  StartFlc(data, -1, -1, 0, -1, nullptr);
  EXPECT_EQ(FlcWord(data, kFlcXAt), 240);
  EXPECT_EQ(FlcWord(data, kFlcYAt), 295);
  EXPECT_EQ(FlcWord(data, kFlcScaleAt), 1);
  StartFlc(data, -1, -1, kFlcDoubled, -1, nullptr);
  EXPECT_EQ(FlcWord(data, kFlcXAt), 80);
  EXPECT_EQ(FlcWord(data, kFlcYAt), 290);
  EXPECT_EQ(FlcWord(data, kFlcScaleAt), 2);
  // Passing -1 as the table picks the default one.
  EXPECT_EQ(FlcWord(data, kFlcTableAt), kFlcDefaultTable);
}

TEST_F(FlcTest, TheViewWindowShowsAtMost140Rows) {
  uint8_t* data = Animation({std::vector<std::string>(200, std::string(140, '1'))});
  StartFlc(data, 654, 454, 0, -1, nullptr);
  // The cut is written into the header of the loaded data, so the second half of the test needs a
  // freshly built file.
  EXPECT_EQ(FlcHalf(data, kFlcHeightAt), 140);
  // The 140 rows run from 454 to 593; row 594 must still be background.
  EXPECT_EQ(Shown(654, 593, 1, 2), "1\n.");
  // One row lower it keeps its 200 rows, which then do not fit on the screen.
  uint8_t* other = Animation({std::vector<std::string>(200, std::string(140, '1'))});
  // At 455 the limit no longer applies, and 455 + 200 = 655 rows go past the 600 of the screen.
  EXPECT_EQ(Fatal([&] { StartFlc(other, 654, 455, 0, -1, nullptr); }),
            "Error = Flic does not fit on the screen\n");
  EXPECT_EQ(FlcHalf(other, kFlcHeightAt), 200);
}

TEST_F(FlcTest, AfterTheRingFrameTheAnimationGoesOnWithItsSecondFrame) {
  uint8_t* data = Animation({{"1111", "1111"}, {"2222", "1111"}, {"3332", "1131"}});
  InternalClock = 77;
  StartFlc(data, 100, 100, 0, 120, nullptr);
  EXPECT_EQ(Shown(100, 100, 4, 2), Rows({"1111", "1111"}));
  // The counter holds the number of the frame on show, counted from 1.
  EXPECT_EQ(FlcWord(data, kFlcCounterAt), 1);
  EXPECT_EQ(FlcWord(data, kFlcTimeAt), 77);
  DecodeFlcFrames(data, 2);
  EXPECT_EQ(Shown(100, 100, 4, 2), Rows({"3332", "1131"}));
  EXPECT_EQ(FlcWord(data, kFlcCounterAt), 3);
  EXPECT_EQ(FlcWord(data, kFlcLoopedAt), 0);
  DecodeFlcFrames(data, 1);  // the ring frame
  EXPECT_EQ(Shown(100, 100, 4, 2), Rows({"1111", "1111"}));
  // The ring frame turns the last picture back into the first, so it counts as frame 1 and not as
  // frame 4. The next frame is then the second, which is where the loop position points.
  EXPECT_EQ(FlcWord(data, kFlcCounterAt), 1);
  EXPECT_EQ(FlcWord(data, kFlcLoopedAt), 1);
  EXPECT_EQ(FlcWord(data, kFlcSpoolLoopedAt), 1);
  EXPECT_EQ(FlcWord(data, kFlcNextAt), FlcWord(data, kFlcLoopAt));
  DecodeFlcFrames(data, 1);
  EXPECT_EQ(Shown(100, 100, 4, 2), Rows({"2222", "1111"}));
  EXPECT_EQ(FlcWord(data, kFlcCounterAt), 2);
  EXPECT_EQ(FlcWord(data, kFlcLoopedAt), 1) << "cleared only by StartFlc";
  StartFlc(data, 100, 100, 0, 120, nullptr);
  EXPECT_EQ(FlcWord(data, kFlcLoopedAt), 0);
  // Null data must be accepted and ignored.
  DecodeFlcFrames(nullptr, 1);
}

TEST_F(FlcTest, PaletteChunksRebuildTheTableUnlessTheyAreToBeKept) {
  uint8_t* data = Animation({{"12"}});
  std::vector<uint8_t> rgb(RgbPalette, RgbPalette + kRgbPaletteSize);
  StartFlc(data, 100, 100, kFlcKeepPalette, 120, nullptr);
  EXPECT_TRUE(std::equal(rgb.begin(), rgb.end(), RgbPalette));
  // Colour 1 of table 120 had the value 120 x 256 + 1 beforehand. Finding it in the picture shows
  // that the pixels were drawn through the old table.
  EXPECT_EQ(WorkBuffer[100 * kScreenWidth + 100], 120 * 256 + 1) << "the table stayed as it was";
  // One packet with skip 0 and count byte 0 replaces all 256 colours.
  StartFlc(data, 100, 100, 0, 120, nullptr);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(PaletteTable(120)[i], i < 32 ? i << 11 : 0) << i;
  // The palette in RgbPalette is replaced too: colour 31 has red 8 x 31 = 248.
  EXPECT_EQ(RgbPalette[3 * 31], 248);
}

// A frame of hand-made chunks after the first frame of an animation.
tools::Bytes WithSecondFrame(const std::vector<tools::Bytes>& chunks, const std::vector<std::string>& first) {
  tools::Bytes one = tools::BuildFlc({{Pic(first), Reds()}});
  // Keep the header and the first frame, then the new frame as the second, then a ring frame.
  uint32_t firstSize;
  // A frame's size includes its own header, so the header size plus this value is the end of the
  // first frame.
  std::memcpy(&firstSize, one.data() + kFlcHeaderSize, 4);
  tools::Bytes out(one.begin(), one.begin() + kFlcHeaderSize + firstSize);
  tools::PutBytes(out, tools::FlcFrameBytes(chunks));
  // The ring frame has no chunks and so leaves the picture as it is.
  tools::PutBytes(out, tools::FlcFrameBytes({}));
  // The ring frame is not counted, so the header says 2.
  uint16_t frames = 2;
  std::memcpy(out.data() + kFlcFramesAt, &frames, 2);
  return out;
}

TEST_F(FlcTest, ChunkDetailsOfThePublishedFormat) {
  // Palette packets: an odd count is followed by a pad byte; the index runs on by the count.
  tools::Bytes palette;
  // Two packets. The first skips 2 colours and sets colour 2 to red 40, level 40 / 8 = 5. The
  // index then stands at 3, so the second, skipping 1, sets colour 4 to red 64, level 8. Colour 3
  // is passed over and keeps level 3.
  tools::Put16(palette, 2);
  for (int p = 0; p < 2; ++p) {
    tools::Put8(palette, p == 0 ? 2 : 1);  // skip
    tools::Put8(palette, 1);
    tools::Put8(palette, p == 0 ? 40 : 64), tools::Put8(palette, 0), tools::Put8(palette, 0);
    if (p == 0) tools::Put8(palette, 0xEE);
  }
  // A byte run whose second line has no packets leaves that row as it was.
  tools::Bytes run = {1, 3, 5, 0};
  uint8_t* data = Load(WithSecondFrame({tools::FlcChunk(4, palette), tools::FlcChunk(15, run)}, {"1234", "5678"}));
  StartFlc(data, 100, 100, 0, 120, nullptr);
  DecodeFlcFrames(data, 1);
  // The run writes three pixels of colour 5 and stops, so the fourth keeps the 4 from the first
  // frame. It does not turn to 8 with the new palette, because WorkBuffer holds finished colours
  // and not indexes.
  EXPECT_EQ(Shown(100, 100, 4, 2), Rows({"5554", "5678"}));
  EXPECT_EQ(PaletteTable(120)[2], 5 << 11);
  EXPECT_EQ(PaletteTable(120)[4], 8 << 11);
  EXPECT_EQ(PaletteTable(120)[3], 3 << 11);
}

TEST_F(FlcTest, PrefixStampCopyAndSixtyFourLevelColoursAreHandled) {
  tools::FlcOptions options;
  // All four options at once: the player has to get past the extra chunks and still find the first
  // frame.
  options.prefixChunk = options.postageStamp = options.copyFirst = options.colour64 = true;
  uint8_t* data = Animation({{"123", "456"}, {"123", "459"}}, options);
  StartFlc(data, 10, 10, 0, -1, nullptr);
  EXPECT_EQ(Shown(10, 10, 3, 2), Rows({"123", "456"}));
  DecodeFlcFrames(data, 1);
  EXPECT_EQ(Shown(10, 10, 3, 2), Rows({"123", "459"}));
}

TEST_F(FlcTest, DeltaFramesSkipRowsReachTheOddLastPixelAndRepeatPairs) {
  std::vector<std::string> before = {"1111111", "1111111", "1111111", "1111111", "1111111"};
  // Two equal rows come first and can be skipped. The third differs only in its seventh pixel,
  // which is left over once the row is split into three pairs, and the fourth has the pair 33
  // twice in a row.
  std::vector<std::string> after = {"1111111", "1111111", "1111112", "1333311", "1141411"};
  std::vector<std::string> ends = {"2111112", "1111111", "1111112", "1333311", "1141411"};
  uint8_t* data = Animation({before, after, ends});
  StartFlc(data, 10, 10, 0, -1, nullptr);
  DecodeFlcFrames(data, 1);
  EXPECT_EQ(Shown(10, 10, 7, 5), Rows(after));
  DecodeFlcFrames(data, 1);  // a row changed at both ends: written as a byte run
  EXPECT_EQ(Shown(10, 10, 7, 5), Rows(ends));
  // The third step is the ring frame, back to the first picture.
  DecodeFlcFrames(data, 1);
  EXPECT_EQ(Shown(10, 10, 7, 5), Rows(before));

  // The last-pixel word: skip a row, set the last pixel of the next, no packets.
  tools::Bytes delta;
  // The 1 counts only rows that carry data, not skipped ones. 0xFFFF is -1 as a signed word and
  // skips one row; in 0x8000 | 7 the top bit marks a last pixel and the low byte gives its colour,
  // 7; the final 0 is the packet count.
  tools::Put16(delta, 1);
  tools::Put16(delta, 0xFFFF);
  tools::Put16(delta, 0x8000 | 7);
  tools::Put16(delta, 0);
  uint8_t* last = Load(WithSecondFrame({tools::FlcChunk(7, delta)}, {"111", "111"}));
  StartFlc(last, 20, 20, 0, -1, nullptr);
  DecodeFlcFrames(last, 1);
  EXPECT_EQ(Shown(20, 20, 3, 2), Rows({"111", "117"}));
}

TEST_F(FlcTest, DoubledAnimationsDrawTwoByTwoBlocks) {
  uint8_t* data = Animation({{"12", "34"}, {"12", "35"}});
  // Emptied so that the single entry found later is the one StartFlc added. Its size is that on
  // the screen, 4 by 4 for a picture of 2 by 2.
  UpdateList.count = 0;
  UpdateList.write = UpdateList.start;
  StartFlc(data, 100, 100, kFlcDoubled, -1, nullptr);
  EXPECT_EQ(Shown(100, 100, 4, 4), Rows({"1122", "1122", "3344", "3344"}));
  ASSERT_EQ(UpdateList.count, 1);
  EXPECT_EQ(UpdateList.start[0].width, 4);
  EXPECT_EQ(UpdateList.start[0].height, 4);
  DecodeFlcFrames(data, 1);
  EXPECT_EQ(Shown(100, 100, 4, 4), Rows({"1122", "1122", "3355", "3355"}));
}

TEST_F(FlcTest, TwoHeadersSharingFramesKeepTheirOwnPlaceAndCount) {
  uint8_t* original = Animation({{"11"}, {"22"}, {"33"}});
  // Copied before either starts, so the two headers share no playback state. Only the frames are
  // shared, through the last argument of StartFlc.
  std::vector<uint8_t> copy(original, original + kFlcHeaderSize);
  StartFlc(original, 100, 100, 0, -1, nullptr);
  StartFlc(copy.data(), 200, 200, 0, -1, original);
  DecodeFlcFrames(original, 2);
  DecodeFlcFrames(copy.data(), 1);
  EXPECT_EQ(Shown(100, 100, 2, 1), "33");
  EXPECT_EQ(Shown(200, 200, 2, 1), "22");
  // StartFlc counts 1 for each header, then come two steps for the original and one for the copy:
  // 3 and 2.
  EXPECT_EQ(FlcWord(original, kFlcCounterAt), 3);
  EXPECT_EQ(FlcWord(copy.data(), kFlcCounterAt), 2);
  // The copy stands on its second frame, so two steps show the third and then the ring frame. The
  // original having already moved on must make no difference.
  DecodeFlcFrames(copy.data(), 2);  // through its ring frame to the second frame
  EXPECT_EQ(Shown(200, 200, 2, 1), "11");
  DecodeFlcFrames(copy.data(), 1);
  EXPECT_EQ(Shown(200, 200, 2, 1), "22");
}

TEST_F(FlcTest, RefusedAndUnknownChunksAreFatal) {
  // Types 12 and 13 have a message of their own, apart from that for an unknown type such as 99.
  for (uint16_t type : {12, 13}) {
    uint8_t* data = Load(WithSecondFrame({tools::FlcChunk(type, {0, 0})}, {"1"}));
    StartFlc(data, 0, 0, 0, -1, nullptr);
    EXPECT_EQ(Fatal([&] { DecodeFlcFrames(data, 1); }), "Error = Uncatered for Chunk type in flic file\n");
  }
  // A chunk without data consists of its 6-byte header alone, which is the size that the report
  // gives.
  uint8_t* data = Load(WithSecondFrame({tools::FlcChunk(99, {})}, {"1"}));
  StartFlc(data, 0, 0, 0, -1, nullptr);
  EXPECT_EQ(Fatal([&] { DecodeFlcFrames(data, 1); }),
            "Error = Unknown Chunk type in flic file\nType : 99 of size = 6\nbSpoolReady = 0\n"
            "bNewSpoolFile = 0\nbCloseSpoolFile = 0\n");
}

TEST_F(FlcTest, DamagedFilesEndInTheFatalReportNeverOutsideTheirData) {
  // In the hand-made chunks one number is too large for a tiny picture. A run of 3 pixels, or a
  // copy of 3 since 0xFD is -3, meets a row of 2; the delta skips 1 pixel and copies 2 pairs into
  // a row of 2; the palette packet skips 200 colours and sets 100, which passes 256.
  struct Case {
    const char* name;
    std::function<tools::Bytes()> make;
  } cases[] = {
      {"cut inside a frame", [] {
         tools::Bytes b = tools::BuildFlc({{Pic({"1234", "5678"}), Reds()}, {Pic({"1234", "5679"}), std::nullopt}});
         b.resize(b.size() - 20);
         return b;
       }},
      {"chunk longer than its frame", [] {
         tools::Bytes c = tools::FlcChunk(15, {1, 1, 1});
         c[0] = 200;
         return WithSecondFrame({c}, {"1"});
       }},
      {"byte run past the row's end", [] { return WithSecondFrame({tools::FlcChunk(15, {1, 3, 1})}, {"12"}); }},
      {"copy past the row's end", [] { return WithSecondFrame({tools::FlcChunk(15, {1, 0xFD, 1, 2, 3})}, {"12"}); }},
      {"delta past the row's end", [] { return WithSecondFrame({tools::FlcChunk(7, {1, 0, 1, 0, 1, 2, 3, 4, 5})}, {"12"}); }},
      {"delta cut short", [] { return WithSecondFrame({tools::FlcChunk(7, {3, 0, 1, 0, 0})}, {"12", "12", "12"}); }},
      {"too many colours", [] { return WithSecondFrame({tools::FlcChunk(4, {1, 0, 200, 100})}, {"1"}); }},
      {"frame size beyond the file", [] {
         tools::Bytes b = tools::BuildFlc({{Pic({"1"}), Reds()}});
         b[kFlcHeaderSize + 2] = 0x7F;
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t* data = Load(c.make());
    EXPECT_EQ(Fatal([&] {
                StartFlc(data, 0, 0, 0, -1, nullptr);
                // Some of the faults lie behind the first frame, so decoding belongs to the
                // expected failure just as starting does.
                DecodeFlcFrames(data, 3);
              }),
              "Error = Damaged flic file\n");
  }
}

TEST_F(FlcTest, StreamedClipsDecodeOnlyWhatTheWindowHolds) {
  tools::Bytes file = tools::BuildFlc({{Pic({"12"}), Reds()}, {Pic({"34"}), std::nullopt}});
  // The room left for frames behind the header: 98304 - 128 = 98176, the figure that the report
  // below shows as 98,176.
  const int32_t capacity = 98304 - kFlcHeaderSize;
  std::memcpy(SpoolBuffer, file.data(), file.size());
  uint32_t frame1;
  std::memcpy(&frame1, file.data() + kFlcHeaderSize, 4);
  // Tells the player how many bytes behind the header have arrived. The whole clip is already in
  // the buffer, so this number alone decides what may be decoded.
  auto window = [&](int32_t valid) {
    std::memcpy(SpoolBuffer + kFlcCapacityAt, &capacity, 4);
    std::memcpy(SpoolBuffer + kFlcValidAt, &valid, 4);
  };
  window(static_cast<int32_t>(frame1));  // only the first frame is in
  StartFlc(SpoolBuffer, 10, 10, 0, -1, nullptr);
  EXPECT_EQ(Shown(10, 10, 2, 1), "12");
  DecodeFlcFrames(SpoolBuffer, 1);  // nothing ready: the frame waits
  EXPECT_EQ(Shown(10, 10, 2, 1), "12");
  EXPECT_EQ(FlcWord(SpoolBuffer, kFlcCounterAt), 1);
  // With the spool marked ready, a frame that is still incomplete will not become complete by
  // waiting, so the same call that just did nothing is now fatal.
  bSpoolReady = 1;
  std::string log = Fatal([&] { DecodeFlcFrames(SpoolBuffer, 1); });
  // Only the start and one later part are compared, because the report also contains values that
  // vary. rfind with position 0 finds the text only at the very beginning.
  EXPECT_EQ(log.rfind("Error = Spooled flic frame 1 too big for buffer\nBuffer = ", 0), 0u) << log;
  EXPECT_NE(log.find(" of 98,176: Frame = "), std::string::npos) << log;
  window(static_cast<int32_t>(file.size()) - kFlcHeaderSize);
  DecodeFlcFrames(SpoolBuffer, 2);  // the second frame and the ring frame
  // The ring frame brings the counter back to 1 and the first picture back to the screen, and for
  // a streamed clip it also sets SpoolLooped.
  EXPECT_EQ(FlcWord(SpoolBuffer, kFlcCounterAt), 1);
  EXPECT_EQ(WorkBuffer[10 * kScreenWidth + 10], FlcPalette[1]);
  EXPECT_EQ(SpoolLooped, 1);
}

}  // namespace
