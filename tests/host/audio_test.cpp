// The mixer pulled directly: voices, loops, clipping, the tunes' sequencer, and files that do not
// decode.
#include "host/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "host/xmi.h"
#include "tools/wav_writer.h"
#include "tools/xmi_writer.h"

namespace {

using tools::Bytes;

// One channel at the mixer's own rate, so the samples come out with exactly the value put in.
Bytes ConstantWav(int16_t value, int frames) {
  return tools::WavFile16(std::vector<int16_t>(frames, value), host::kAudioRate, 1);
}

std::vector<int16_t> Pull(int frames) {
  // The buffer starts out non-zero, so frames that MixAudio failed to write would not pass for
  // silence.
  std::vector<int16_t> out(frames, 1234);
  host::MixAudio(out.data(), frames);
  return out;
}

// The range must not be empty, because the sum is divided by its length.
double Rms(const std::vector<int16_t>& w, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(w[i]) * w[i];
  return std::sqrt(sum / (to - from));
}

int CountNonZero(const std::vector<int16_t>& w, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from; i < to; ++i) n += w[i] != 0;
  return n;
}

// Each test gets a freshly started mixer. If the start fails, the assertion in SetUp keeps the
// test body from running.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host::AudioStartup(false, host::kDefaultSoundFont)); }
  void TearDown() override { host::AudioShutdown(); }
  host::SampleHandle Load(const Bytes& b) {
    return host::LoadSample(b.data(), static_cast<uint32_t>(b.size()));
  }
};

TEST_F(AudioTest, VoicesSumScaleByVolumeAndClip) {
  host::SampleHandle a = Load(ConstantWav(10000, 100));
  host::SampleHandle b = Load(ConstantWav(5000, 100));
  host::SampleHandle loud = Load(ConstantWav(30000, 100));
  ASSERT_TRUE(a && b && loud);
  host::PlaySample(a, 1);
  host::PlaySample(b, 1);
  EXPECT_EQ(Pull(1)[0], 15000);
  host::SetSampleVolume(b, 63);
  // Volume 127 is full: 5000 * 63 / 127 gives 2480, so the sum is 12480.
  EXPECT_EQ(Pull(1)[0], 10000 + 5000 * 63 / 127);
  host::PlaySample(loud, 1);
  // 10000 + 2480 + 30000 = 42480 is more than 16 bits can hold and has to stop at the maximum
  // instead of wrapping round.
  EXPECT_EQ(Pull(1)[0], 32767);
  host::HaltSample(a);
  host::HaltSample(b);
  host::HaltSample(loud);
  // Only a few of the 100 frames have been played, so the silence comes from halting the voices
  // and not from their end.
  EXPECT_EQ(Pull(1)[0], 0);
}

TEST_F(AudioTest, APlayCountPlaysThatOftenAndReplayingRestarts) {
  std::vector<int16_t> ramp(100);
  // The ramp runs from 1 to 100 and never touches 0, so counting non-zero frames counts the frames
  // played.
  for (int i = 0; i < 100; ++i) ramp[i] = static_cast<int16_t>(i + 1);
  host::SampleHandle h = Load(tools::WavFile16(ramp, host::kAudioRate, 1));
  host::PlaySample(h, 3);
  std::vector<int16_t> out = Pull(400);
  EXPECT_EQ(CountNonZero(out, 0, 300), 300);
  // The second play follows the first without a gap, and frame 299 is the last of the third.
  EXPECT_EQ(out[100], 1);
  EXPECT_EQ(out[299], 100);
  EXPECT_EQ(CountNonZero(out, 300, 400), 0);
  EXPECT_FALSE(host::SamplePlaying(h));
  host::PlaySample(h, 0);  // endless
  Pull(50);
  host::PlaySample(h, 0);
  // After 50 frames a voice that simply went on would give 51; 1 shows that it began again.
  EXPECT_EQ(Pull(1)[0], 1);
  EXPECT_EQ(CountNonZero(Pull(10000), 0, 10000), 10000);
}

TEST_F(AudioTest, OtherRatesAndLayoutsAreConvertedToTheMixersFormat) {
  // Two channels lie interleaved, so these 22050 values are 11025 frames.
  std::vector<int16_t> stereo(2 * 11025);
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = 8000;
  host::SampleHandle h = Load(tools::WavFile16(stereo, 11025, 2));
  ASSERT_NE(h, 0);
  host::PlaySample(h, 1);
  std::vector<int16_t> out = Pull(30000);
  // Half a second at 22050 Hz, one channel.
  EXPECT_NEAR(CountNonZero(out, 0, out.size()), 22050, 64);
  EXPECT_NEAR(out[5000], 8000, 40);
}

// A file in the mixer's format with a chunk of other data before its frames.
Bytes RampWithListChunk() {
  std::vector<int16_t> ramp(300);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(40 * i - 6000);
  Bytes b = tools::WavFile16(ramp, host::kAudioRate, 1);
  // The chunk holds three bytes and, as RIFF requires for odd sizes, one more to pad it. A reader
  // that skips only three would miss the data chunk behind it.
  const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 36 is where the 12-byte RIFF header and the 24-byte format chunk end, so the new chunk
  // lands right before the data chunk.
  b.insert(b.begin() + 36, list.begin(), list.end());
  // The RIFF size counts everything after its own first 8 bytes and has to grow with the inserted
  // chunk.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  return b;
}

TEST_F(AudioTest, APlaceLoadSoundsAsACopyAndPlaysFromTheFileWhenItIsInTheMixersFormat) {
  std::vector<int16_t> stereo(2 * 500);
  // The two channels differ, so a conversion that took only one of them would not sound like one
  // that used both.
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<int16_t>(i % 2 ? 3000 : -900);
  struct Case {
    const char* name;
    Bytes file;
    bool fromFile;
  } cases[] = {
      {"mixer's format", ConstantWav(-7000, 700), true},
      {"a chunk before the frames", RampWithListChunk(), true},
      {"other rate and layout", tools::WavFile16(stereo, 11025, 2), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::SampleHandle copy = Load(c.file);
    host::PlaySample(copy, 2);
    std::vector<int16_t> copied = Pull(2000);
    // The copy is unloaded first, so that the second pull holds nothing but the sample loaded in
    // place.
    host::UnloadSample(copy);
    // The sample may go on reading these bytes, so the case's buffer has to stay alive and unmoved
    // until UnloadSample.
    host::SampleHandle h = host::LoadSampleInPlace(c.file.data(), static_cast<uint32_t>(c.file.size()));
    ASSERT_NE(h, 0);
    host::PlaySample(h, 2);
    EXPECT_EQ(Pull(2000), copied);
    // Frames played from the file follow what the file holds now.
    std::fill(c.file.begin() + 44, c.file.end(), 0);
    host::PlaySample(h, 1);
    // A voice that reads the file now finds zeros, while a converted sample has its own frames and
    // still sounds.
    EXPECT_EQ(CountNonZero(Pull(100), 0, 100) == 0, c.fromFile);
    host::UnloadSample(h);
  }
}

// Times are in ticks of 1/120 second, so an end at 120 makes a tune of one second.
Bytes OneNote(uint32_t start, uint32_t duration, uint32_t end) {
  tools::XmiWriter xmi;
  xmi.Program(0, 0, 0);
  xmi.Note(start, 0, 60, 110, duration);
  xmi.End(end);
  return xmi.File();
}

TEST_F(AudioTest, ATuneSoundsDuringItsNoteOnly) {
  if (!host::MusicAvailable()) GTEST_SKIP() << "no General MIDI font";
  // Silent for a quarter second, the note for half a second, the end at one second.
  host::SampleHandle h = Load(OneNote(30, 60, 120));
  ASSERT_NE(h, 0);
  host::PlaySample(h, 1);
  std::vector<int16_t> out = Pull(host::kAudioRate * 3 / 2);
  const size_t s = host::kAudioRate;
  EXPECT_EQ(CountNonZero(out, 0, s / 4), 0);
  // The note lasts from 0.25 to 0.75 seconds; the window from 0.3 to 0.7 leaves out its attack and
  // its end.
  EXPECT_GT(Rms(out, s * 3 / 10, s * 7 / 10), 300.0);
  EXPECT_EQ(CountNonZero(out, s + 1, out.size()), 0);
  EXPECT_FALSE(host::SamplePlaying(h));

  host::SetMusicMaster(0);
  host::PlaySample(h, 1);
  EXPECT_EQ(CountNonZero(Pull(host::kAudioRate), 0, host::kAudioRate), 0);
}

TEST_F(AudioTest, ATuneLoopsItsPlayCount) {
  if (!host::MusicAvailable()) GTEST_SKIP() << "no General MIDI font";
  host::SampleHandle h = Load(OneNote(0, 24, 30));  // a quarter-second tune
  host::PlaySample(h, 3);
  // Three plays of 30 ticks fill three quarters of this second, and the last quarter has to be
  // silent.
  std::vector<int16_t> out = Pull(host::kAudioRate);
  const size_t quarter = host::kAudioRate / 4;
  for (int play = 0; play < 3; ++play)
    EXPECT_GT(Rms(out, play * quarter + 100, play * quarter + 2000), 300.0) << play;
  EXPECT_EQ(CountNonZero(out, 3 * quarter + 1, out.size()), 0);
}

TEST(AudioNoFontTest, WithoutAFontTunesAreSilentAndEffectsPlay) {
  // Startup succeeds without a font. The test calls it itself, because the AudioTest fixture would
  // start the mixer with the default one.
  ASSERT_TRUE(host::AudioStartup(false, "/nonexistent/font.sf2"));
  EXPECT_FALSE(host::MusicAvailable());
  Bytes tune = OneNote(0, 60, 120);
  Bytes effect = ConstantWav(7000, 100);
  host::SampleHandle t = host::LoadSample(tune.data(), static_cast<uint32_t>(tune.size()));
  host::SampleHandle e = host::LoadSample(effect.data(), static_cast<uint32_t>(effect.size()));
  ASSERT_TRUE(t && e);
  host::PlaySample(t, 1);
  host::PlaySample(e, 1);
  std::vector<int16_t> out = Pull(200);
  // Exactly 7000 means that the tune, playing at the same time, adds nothing to the effect.
  EXPECT_EQ(out[0], 7000);
  EXPECT_EQ(CountNonZero(out, 100, 200), 0);
  host::AudioShutdown();
}

// Uses no fixture, because the mixer must not be running. Loading then answers 0, and calls with a
// handle that was never given out must do nothing.
TEST(AudioNoFontTest, NothingLoadsOrPlaysBeforeTheMixerStarts) {
  Bytes effect = ConstantWav(7000, 100);
  EXPECT_EQ(host::LoadSample(effect.data(), static_cast<uint32_t>(effect.size())), 0);
  host::PlaySample(1, 1);
  host::HaltSample(1);
  EXPECT_FALSE(host::SamplePlaying(1));
}

// --- files that do not decode ---

void PutBig32(Bytes& b, size_t at, uint32_t v) {
  // Chunk sizes in the FORM files are big-endian, unlike the little-endian fields of a WAV file.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void PutLittle16(Bytes& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
size_t Find(const Bytes& b, const char* id) {
  for (size_t i = 0; i + 4 <= b.size(); ++i)
    if (std::memcmp(&b[i], id, 4) == 0) return i;
  // An id that is not found gives the size of the file, which the callers below would index past
  // the end; they only ask for ids that the writers put in.
  return b.size();
}

struct Damage {
  const char* name;
  Bytes (*make)();
};

const Damage kDamaged[] = {
    {"RIFF cut short",
     [] {
       Bytes b = ConstantWav(1000, 2000);
       // The header still states the full length, but half of the bytes are gone.
       b.resize(b.size() / 2);
       return b;
     }},
    {"data past the end",
     [] {
       Bytes b = ConstantWav(1000, 2000);
       size_t d = Find(b, "data");
       // The size follows the four-letter id in little-endian order, so byte 6 is its third byte
       // and adds 0x7F0000.
       b[d + 6] = 0x7F;  // the data chunk claims 8 MB
       return b;
     }},
    {"no format chunk",
     [] {
       Bytes b = ConstantWav(1000, 2000);
       // A name of the same length leaves every size and offset right, so only the missing format
       // can be the cause of the refusal.
       std::memcpy(&b[Find(b, "fmt ")], "junk", 4);
       return b;
     }},
    {"unknown codec",
     [] {
       Bytes b = ConstantWav(1000, 2000);
       // The format chunk's contents begin at byte 20 with the codec number; the channel count
       // follows at 22.
       PutLittle16(b, 20, 0x1234);
       return b;
     }},
    {"no channels",
     [] {
       Bytes b = ConstantWav(1000, 2000);
       PutLittle16(b, 22, 0);
       return b;
     }},
    {"a rate that makes a small file play for hours",
     [] { return tools::WavFile16(std::vector<int16_t>(4000, 1000), 2, 1); }},
    {"no EVNT",
     [] {
       Bytes b = OneNote(0, 60, 120);
       std::memcpy(&b[Find(b, "EVNT")], "EVNX", 4);
       return b;
     }},
    {"an event past its chunk",
     [] {
       Bytes b = OneNote(0, 60, 120);
       size_t e = Find(b, "EVNT");
       // Cut the chunk in the middle of the note-on.
       PutBig32(b, e + 4, 5);
       return b;
     }},
    {"a huge duration",
     [] {
       tools::XmiWriter xmi;
       // This is the largest value that four bytes of seven bits can hold, and at 120 ticks a
       // second it comes to more than 25 days.
       xmi.Note(0, 0, 60, 100, 0x0FFFFFFF);
       return xmi.File();
     }},
    {"a chunk longer than the file",
     [] {
       Bytes b = OneNote(0, 60, 120);
       // The size lies so close to the top of a signed 32-bit number that adding an offset to it
       // could overflow, so a check against the end of the file must not rely on such a sum.
       PutBig32(b, Find(b, "CAT ") + 4, 0x7FFFFFF0);
       return b;
     }},
    {"empty", [] { return Bytes{}; }},
    {"four bytes",
     [] {
       // Enough to be taken for a FORM file, with neither a size nor contents behind the id.
       return Bytes{'F', 'O', 'R', 'M'};
     }},
};

class DamagedFileTest : public AudioTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, GetsNoSampleAndTheMixerPlaysOn) {
  Bytes b = GetParam().make();
  EXPECT_EQ(host::LoadSample(b.data(), static_cast<uint32_t>(b.size())), 0);
  host::XmiSequence seq;
  // Only files that begin as FORM are given to the tune reader directly; the damaged WAV files
  // stop at LoadSample.
  if (b.size() >= 4 && std::memcmp(b.data(), "FORM", 4) == 0) {
    EXPECT_FALSE(host::ReadXmi(b.data(), b.size(), seq));
  }
  // After the refusal a sound file must still load and play at its exact value.
  host::SampleHandle good = Load(ConstantWav(500, 10));
  host::PlaySample(good, 1);
  EXPECT_EQ(Pull(1)[0], 500);
}

TEST_P(DamagedFileTest, GetsNoSampleInPlaceEither) {
  Bytes b = GetParam().make();
  EXPECT_EQ(host::LoadSampleInPlace(b.data(), static_cast<uint32_t>(b.size())), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(XmiTest, ReadsWhatTheWriterWrites) {
  tools::XmiWriter xmi;
  xmi.Program(0, 2, 33);
  xmi.Note(10, 2, 40, 90, 300);  // a delay above 127 ticks
  xmi.Note(400, 9, 36, 100, 10);
  xmi.Note(400, 2, 40, 0, 10);  // no velocity: no note
  xmi.End(480);
  Bytes b = xmi.File();
  host::XmiSequence seq;
  ASSERT_TRUE(host::ReadXmi(b.data(), b.size(), seq));
  EXPECT_EQ(seq.noteCount, 2);
  EXPECT_EQ(seq.noteCount, xmi.NoteCount());
  EXPECT_EQ(seq.lengthTicks, 480u);
  // The program change comes first, then the two notes give a start and an end each: ticks 10 and
  // 310, 400 and 410. The note without velocity adds no event.
  ASSERT_EQ(seq.events.size(), 5u);
  // The upper half of a status byte is the kind, 0xC for a program change and 0x8 for a note's
  // end, and the lower half is the channel, here 2.
  EXPECT_EQ(seq.events[0].status, 0xC2);
  EXPECT_EQ(seq.events[1].tick, 10u);
  EXPECT_EQ(seq.events[2].tick, 310u);  // the first note's end
  EXPECT_EQ(seq.events[2].status, 0x82);
  EXPECT_EQ(seq.events[4].tick, 410u);
}

}  // namespace
