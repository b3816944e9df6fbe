// The sample table, tracks, music and the per-frame fades, with the default game folder's sounds
// and the mixer pulled by the test.
#include "platform/sound.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/audio.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "tests/platform/sound_fixture.h"
#include "tools/ffs_writer.h"
#include "tools/wav_writer.h"

namespace {

// These are row numbers in SfxTable, and the tests index the table with them directly. RowsAsBuilt
// ties 87 to TONE0 and 162 to COUNCIL, so a row inserted above them shows up there.
constexpr int32_t kTone0 = 87;
constexpr int32_t kTick = 79;
constexpr int32_t kCouncil = 162;
constexpr int32_t kArrest = 1;

// SetUp opens the effects container but does not start the sound. That leaves a test room to set
// Language, the driver name or a container of its own before it calls Start, because the samples
// are loaded when the sound starts.
class SoundTableTest : public testsupport::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    OpenSfx();
  }
  void Start() { StartSound(host::HeadlessOptions()); }
  // Both helpers look up the row's handle at the time of the call, so after a slot is freed they
  // ask the mixer about handle 0.
  static bool Plays(int32_t row) { return host::SamplePlaying(SfxTable[row].handle); }
  static int32_t Volume(int32_t row) { return host::SampleVolume(SfxTable[row].handle); }
};

TEST(SfxTableTest, RowsAsBuilt) {
  EXPECT_STREQ(SfxTable[0].stem, "QUIET");
  EXPECT_STREQ(SfxTable[kTone0].stem, "TONE0");
  EXPECT_STREQ(SfxTable[kRaveSample].stem, "RAVE");
  EXPECT_STREQ(SfxTable[kCouncil].stem, "COUNCIL");
  EXPECT_EQ(SfxTable[kTrackSlot].stem, nullptr);
  EXPECT_EQ(SfxTable[kMusicSlot].stem, nullptr);
  // The sums serve as row counts as long as both fields hold 0 or 1.
  int spoken = 0, shared = 0;
  for (const SfxRecord& r : SfxTable) {
    spoken += r.language;
    shared += r.shared;
  }
  EXPECT_EQ(spoken, 47);
  EXPECT_EQ(shared, kSfxRows - 1);
  EXPECT_EQ(SfxTable[45].baseVolume, 31);  // JACK2
  EXPECT_EQ(SfxTable[kMusicSlot].repeat, kLongLoop);
}

TEST_F(SoundTableTest, AScaledPlayHalvesTheVolume) {
  Start();
  ASSERT_EQ(SfxCount, kSfxRows);
  PlaySfx(kTone0, 0);
  std::vector<int16_t> full = Pull(1000);
  // The second argument is a fraction of 65536: 127 * 32768 / 65536 is 63.5, cut to 63. The 0
  // passed above means no scaling, not silence.
  PlaySfx(kTone0, 32768);
  EXPECT_EQ(Volume(kTone0), 63);
  std::vector<int16_t> half = Pull(1000);
  // Without this check two silent pulls would pass the comparison below, since 0 * 63 / 127 is 0
  // as well.
  ASSERT_GT(CountNonZero(full, 0, 1000), 500);
  for (size_t i = 0; i < full.size(); ++i) ASSERT_EQ(half[i], full[i] * 63 / 127) << i;
}

TEST_F(SoundTableTest, ARepeatValueOfRPlaysRPlusOneTimes) {
  Start();
  PlaySfx(kTick, 0);
  std::vector<int16_t> once = Pull(host::kAudioRate);
  // The length is one past the last non-zero sample in a second of output, so a zero crossing
  // inside the tick does not end it early. The copies compared below start at multiples of this
  // length, which needs a sample without silence at its end.
  int length = 0;
  for (int i = 0; i < host::kAudioRate; ++i)
    if (once[i] != 0) length = i + 1;
  ASSERT_GT(length, 100);
  // The row is changed in place and the table is global, so the repeat goes back to 0 after the
  // pull. With 2 the copies start at 0, length and 2 * length, and the fourth stretch must be
  // silent.
  SfxTable[kTick].repeat = 2;
  PlaySfx(kTick, 0);
  std::vector<int16_t> thrice = Pull(4 * length);
  SfxTable[kTick].repeat = 0;
  for (int i = 0; i < length; ++i) {
    ASSERT_EQ(thrice[i], once[i]);
    ASSERT_EQ(thrice[2 * length + i], once[i]);
  }
  EXPECT_EQ(CountNonZero(thrice, 3 * length, 4 * length), 0);
}

TEST_F(SoundTableTest, TheExclusiveSampleRestartsAndFadesOutAfter1020Frames) {
  Start();
  PlaySfx(kCouncil, 0);
  std::vector<int16_t> start = Pull(500);
  // Moving 3000 samples on makes the next comparison prove a restart: a play that was ignored or
  // merely continued would not give the opening 500 samples again.
  Pull(3000);
  PlaySfx(kCouncil, 0);
  EXPECT_EQ(Pull(500), start);
  EXPECT_EQ(ExclusiveSfx, kCouncil);
  for (int frame = 1; frame < 1000; ++frame) UpdateSoundFade();
  EXPECT_EQ(Volume(kCouncil), 127);
  UpdateSoundFade();  // 1000
  EXPECT_EQ(Volume(kCouncil), 127);
  // The fade takes the 20 frames after frame 1000. Halfway, at frame 1010, 127 / 2 leaves 63, and
  // frame 1020 reaches 0.
  for (int frame = 1001; frame <= 1010; ++frame) UpdateSoundFade();
  EXPECT_EQ(Volume(kCouncil), 63);
  for (int frame = 1011; frame <= 1020; ++frame) UpdateSoundFade();
  EXPECT_EQ(Volume(kCouncil), 0);
  // Volume 0 and stopped are different states. The sample still runs silently until the update for
  // frame 1021 stops it and sets ExclusiveSfx back to -1.
  EXPECT_TRUE(Plays(kCouncil));
  EXPECT_EQ(CountNonZero(Pull(2000), 0, 2000), 0);
  UpdateSoundFade();  // 1021
  EXPECT_FALSE(Plays(kCouncil));
  EXPECT_EQ(ExclusiveSfx, -1);
}

TEST_F(SoundTableTest, PartyNoiseDecaysToNothingAndDucksTheMusic) {
  Start();
  PlayMusic(nullptr, 1);
  ASSERT_NE(SfxTable[kMusicSlot].handle, 0);
  UpdateSoundFade();
  EXPECT_EQ(host::MusicMaster(), 96);
  RaveLevel = 40000;
  std::vector<int32_t> levels;
  std::vector<int32_t> masters;
  for (int frame = 1; frame <= 22; ++frame) {
    UpdateSoundFade();
    levels.push_back(RaveLevel);
    masters.push_back(host::MusicMaster());
    if (frame == 1) {
      EXPECT_TRUE(Plays(kRaveSample));
      // The volume comes from the level before this frame's decay: 40000 * 127 / 65536 is 77,
      // while the decayed 35500 would give 68.
      EXPECT_EQ(Volume(kRaveSample), 40000 * 127 / 65536);
    }
  }
  // The values fit a step to nine tenths less 500: 40000, 35500, 31450 and so on, about 1079 on
  // frame 19 and about 471 on frame 20. Frame 21 would go below zero and is held at 0.
  EXPECT_EQ(levels[0], 35500);
  EXPECT_EQ(levels[1], 31450);
  EXPECT_GT(levels[19], 0);
  EXPECT_EQ(levels[20], 0);  // frame 21
  for (int frame = 1; frame <= 19; ++frame) EXPECT_EQ(masters[frame - 1], 2) << frame;
  EXPECT_EQ(masters[19], 96);  // the level fell below 1000 on frame 20
  EXPECT_FALSE(Plays(kRaveSample));
}

TEST_F(SoundTableTest, SpokenSamplesLoadTheFileOfTheLanguage) {
  // The language has to be set before Start, which picks the file for a spoken row while loading
  // it; 2 selects the _D file.
  Language = 2;
  Start();
  std::vector<uint8_t> german = testsupport::SfxMember("ARREST_D.WAV");
  ASSERT_FALSE(german.empty());
  ASSERT_NE(SfxTable[kArrest].data, nullptr);
  ASSERT_EQ(LoadedSize(SfxTable[kArrest].data), german.size());
  EXPECT_EQ(std::memcmp(SfxTable[kArrest].data, german.data(), german.size()), 0);
  // In language 2 this spoken row has volume 63 against 127 in language 0. TONE0 keeps 127, so the
  // cut does not apply to the whole table.
  EXPECT_EQ(SfxTable[kArrest].volume, 63);
  EXPECT_EQ(SfxTable[kTone0].volume, 127);
  ShutdownSound();

  Language = 0;
  Start();
  std::vector<uint8_t> english = testsupport::SfxMember("ARREST.WAV");
  ASSERT_EQ(LoadedSize(SfxTable[kArrest].data), english.size());
  EXPECT_EQ(std::memcmp(SfxTable[kArrest].data, english.data(), english.size()), 0);
  EXPECT_EQ(SfxTable[kArrest].volume, 127);
}

TEST_F(SoundTableTest, NothingPlaysWithEffectsOffOrOutsideTheTable) {
  Start();
  fSfxOn = 0;
  PlaySfx(kTone0, 0);
  EXPECT_FALSE(Plays(kTone0));
  fSfxOn = 1;
  // -1 and kSfxRows are the nearest row numbers outside the table on either side.
  PlaySfx(-1, 0);
  PlaySfx(kSfxRows, 0);
  PlaySfx(0, 0);  // QUIET is never loaded
  PlayRandomSfx(0, nullptr);
  EXPECT_EQ(CountNonZero(Pull(4000), 0, 4000), 0);
  // The pick is random, so either row may be the one that plays.
  const int32_t pair[] = {kTone0, kTick};
  PlayRandomSfx(2, pair);
  EXPECT_TRUE(Plays(kTone0) || Plays(kTick));
}

TEST_F(SoundTableTest, TracksLoadPlayAndFreeTheirSlot) {
  Start();
  // The odd starting value makes the reset visible: the 96 found after StopTrack must have been
  // set by the track calls.
  MusicLevel = 1;
  PlayTrack(SfxDir, "TITLE.WAV", 1, kLongLoop);
  ASSERT_NE(SfxTable[kTrackSlot].handle, 0);
  EXPECT_TRUE(Plays(kTrackSlot));
  EXPECT_EQ(SfxTable[kTrackSlot].repeat, 0);  // the repeats were for that play only
  EXPECT_GT(CountNonZero(Pull(4000), 0, 4000), 1000);
  PlayTrack(SfxDir, "HQ.WAV", 0, 0);
  EXPECT_FALSE(Plays(kTrackSlot));
  StopTrack();
  EXPECT_EQ(SfxTable[kTrackSlot].handle, 0);
  EXPECT_EQ(SfxTable[kTrackSlot].data, nullptr);
  EXPECT_EQ(MusicLevel, 96);
  StopTrack();  // harmless when nothing plays
  EXPECT_EQ(CountNonZero(Pull(4000), 0, 4000), 0);
}

TEST_F(SoundTableTest, MusicPlaysTheTuneOfTheCounterOnlyWhileMusicIsOn) {
  Start();
  MusicCounter = 14;
  PlayMusic(nullptr, 1);
  std::vector<uint8_t> tune = testsupport::SfxMember(MusicTable[1].midiFile);
  ASSERT_NE(SfxTable[kMusicSlot].data, nullptr);
  ASSERT_EQ(LoadedSize(SfxTable[kMusicSlot].data), tune.size());
  EXPECT_TRUE(Plays(kMusicSlot));
  // With music off PlayMusic still empties the slot, so the tune that was playing is released
  // although no new one is loaded.
  fMusicOn = 0;
  PlayMusic("M_FALL.XMI", 1);
  EXPECT_EQ(SfxTable[kMusicSlot].data, nullptr);
  EXPECT_EQ(SfxTable[kMusicSlot].handle, 0);
}

TEST_F(SoundTableTest, FreeingTheTableReleasesEverySlotOnce) {
  Start();
  PlayTrack(SfxDir, "LEVEL1.WAV", 1, 0);
  PlayMusic(nullptr, 1);
  FreeSfx();
  for (const SfxRecord& r : SfxTable) {
    EXPECT_EQ(r.data, nullptr);
    EXPECT_EQ(r.handle, 0);
  }
  // After FreeSfx these must find cleared slots; a pointer left behind would be freed a second
  // time here.
  StopTrack();
  StopMusic();
}

TEST_F(SoundTableTest, WithoutSoundNothingLoadsAndEveryCallReturns) {
  host::HostOptions options = host::HeadlessOptions();
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Headless options with the device switched on make StartSound try to open one, and SDL has no
  // driver of that name, so the start fails.
  options.audioDevice = true;
  StartSound(options);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(SoundOff, 1);
  EXPECT_EQ(SfxCount, 0);
  for (const SfxRecord& r : SfxTable) EXPECT_EQ(r.data, nullptr);
  PlaySfx(kTone0, 0);
  PlayTrack(SfxDir, "TITLE.WAV", 1, 0);
  PlayMusic(nullptr, 1);
  // With sound running one update would take 5000 to 4000. The unchanged level shows that the
  // update returns before the decay.
  RaveLevel = 5000;
  UpdateSoundFade();
  StopTrack();
  StopMusic();
  StopSfx();
  EXPECT_EQ(SfxTable[kTrackSlot].data, nullptr);
  EXPECT_EQ(RaveLevel, 5000);
}

TEST_F(SoundTableTest, UnderTheDummyDriverTheDeviceOpensAndEverySampleLoads) {
  host::HostOptions options = host::DesktopOptions();
  StartSound(options);
  ASSERT_EQ(SoundOff, 0);
  EXPECT_TRUE(host::AudioDeviceOpen());
  // Row 0 is never loaded, and the slots from kTrackSlot on are filled when a track or tune is
  // played, so neither belongs in this check.
  for (int32_t i = 1; i < kTrackSlot; ++i) EXPECT_NE(SfxTable[i].handle, 0) << SfxTable[i].stem;
  PlaySfx(kTone0, 0);
  ShutdownSound();
  EXPECT_FALSE(host::AudioDeviceOpen());
  EXPECT_EQ(SoundRunning, 0);
}

// A table of tiny samples in which the first is bigger than the budget and TONE0 is damaged.
TEST_F(SoundTableTest, SamplesPastTheBudgetAndDamagedSamplesStaySilent) {
  std::vector<tools::Member> members;
  for (int32_t i = 1; i < kSfxRows; ++i) {
    if (!SfxTable[i].stem) continue;
    // ARREST gets kSfxBudget / 2 samples of two bytes, which is the whole budget before its header
    // is counted.
    tools::Bytes wav = tools::WavFile16(
        std::vector<int16_t>(i == kArrest ? kSfxBudget / 2 : 50, 900), host::kAudioRate, 1);
    // At 30 bytes the file ends inside its header, before any sample data.
    if (i == kTone0) wav.resize(30);
    members.push_back({std::string(SfxTable[i].stem) + ".WAV", wav});
  }
  std::filesystem::create_directory(Native("fix"));
  WriteFile("fix/DATA.FIL", tools::BuildContainer(members));
  // SetUp has already opened the usual container, so it is closed and replaced before Start loads
  // from SfxFfs.
  FfsClose(SfxFfs);
  std::snprintf(SfxDir, sizeof SfxDir, "c:\\fix\\");
  SfxFfs = FfsOpen("c:\\fix\\DATA.FIL", 2, kFfsStreamAccess);
  ASSERT_NE(SfxFfs, nullptr);
  Start();
  // The row that crosses the budget is itself kept, and the rows after it are left out.
  EXPECT_NE(SfxTable[kArrest].handle, 0);
  for (int32_t i = kArrest + 1; i < kTrackSlot; ++i) {
    EXPECT_EQ(SfxTable[i].data, nullptr) << i;
    EXPECT_EQ(SfxTable[i].handle, 0) << i;
  }
  PlaySfx(kTick, 0);
  EXPECT_EQ(CountNonZero(Pull(100), 0, 100), 0);
  ShutdownSound();

  // Under the budget the damaged row is loaded but gets no sample; the rest play.
  members.erase(members.begin());
  // ARREST is row 1 and therefore the first member, so the small file takes its place at the
  // front.
  members.insert(members.begin(), {"ARREST.WAV", tools::WavFile16(std::vector<int16_t>(50, 900),
                                                                  host::kAudioRate, 1)});
  FfsClose(SfxFfs);
  WriteFile("fix/DATA.FIL", tools::BuildContainer(members));
  SfxFfs = FfsOpen("c:\\fix\\DATA.FIL", 2, kFfsStreamAccess);
  Start();
  EXPECT_NE(SfxTable[kTone0].data, nullptr);
  EXPECT_EQ(SfxTable[kTone0].handle, 0);
  PlaySfx(kTone0, 0);
  EXPECT_EQ(CountNonZero(Pull(100), 0, 100), 0);
  PlaySfx(kTick, 0);
  // At full volume the mixer passes the value through unscaled, so the 900 written to the file
  // comes out as 900.
  EXPECT_EQ(Pull(1)[0], 900);
}

}  // namespace
