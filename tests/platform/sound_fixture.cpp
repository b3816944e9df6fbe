/*
 * Gives sound tests a game folder with the real sfx data linked in, known sound globals and
 * samples pulled from the mixer by hand. A test typically opens the container, starts sound and
 * inspects what Pull returns. TearDown puts the shared state back.
 */
#include "tests/platform/sound_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "host/audio.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "tools/ffs_writer.h"

namespace testsupport {

void SoundTest::SetUp() {
  GameFolderTest::SetUp();
  std::filesystem::create_directory_symlink(std::string(KV_GAME_DIR) + "/sfx", Native("sfx"));
  // The device tests open SDL's dummy driver whatever the environment names.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Language = 0;
  MusicVolume = 96;
  fSfxOn = fMusicOn = 1;
}

void SoundTest::TearDown() {
  // Sound stops before its container is closed, and the base class cleans up last.
  ShutdownSoundIfRunning();
  if (SfxFfs) FfsClose(SfxFfs);
  SfxFfs = nullptr;
  RaveLevel = RaveLevelShown = 0;
  Language = 0;
  fSfxOn = fMusicOn = 1;
  host::ConfigureHost(host::HostOptions{});
  GameFolderTest::TearDown();
}

void SoundTest::OpenSfx() {
  std::snprintf(SfxDir, sizeof SfxDir, "c:\\sfx\\");
  SfxFfs = FfsOpen("c:\\sfx\\DATA.FIL", 2, kFfsStreamAccess);
  ASSERT_NE(SfxFfs, nullptr);
}

void SoundTest::StartSound(const host::HostOptions& options) {
  // The options must be in place before InitSound runs.
  host::ConfigureHost(options);
  InitSound();
  LoadSfx();
}

std::vector<int16_t> SoundTest::Pull(int frames) {
  std::vector<int16_t> out(frames);
  host::MixAudio(out.data(), frames);
  return out;
}

// Counts in [from, to), cut off at the end of w: {0, 5, 0, 7} from 1 to 10 gives 2.
int SoundTest::CountNonZero(const std::vector<int16_t>& w, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from; i < to && i < w.size(); ++i) n += w[i] != 0;
  return n;
}

std::vector<uint8_t> SfxMember(const std::string& name) {
  // Uses its own handle, so SfxFfs is left alone.
  FFS* ffs = FfsOpen("c:\\sfx\\DATA.FIL", 2, kFfsStreamAccess);
  tools::Bytes data;
  if (ffs) {
    tools::ReadMember(ffs, name.c_str(), data);
    FfsClose(ffs);
  }
  return data;
}

}  // namespace testsupport
