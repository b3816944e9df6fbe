// The game program with SDL's disk audio driver: the title track of the menu reaches the file.
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/instance_lock.h"
#include "tests/platform/sound_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/run_program.h"
#include "tools/bytes.h"

namespace {

class DiskAudioTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
  }
  void TearDown() override {
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    host::ReleaseInstanceLock();
    GameFolderTest::TearDown();
  }
  pid_t pid_ = -1;
};

std::vector<int16_t> Samples(const tools::Bytes& b, size_t skip) {
  std::vector<int16_t> s((b.size() - std::min(b.size(), skip)) / 2);
  if (!s.empty()) std::memcpy(s.data(), b.data() + skip, s.size() * 2);
  return s;
}

size_t FirstSound(const std::vector<int16_t>& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == 0) ++i;
  return i;
}

TEST_F(DiskAudioTest, TheMenusTitleTrackReachesTheFile) {
  std::string raw = Native("audio.raw");
  testsupport::Environment env = {{"XDG_RUNTIME_DIR", folder_},
                                  {"SDL_VIDEODRIVER", "dummy"},
                                  {"SDL_AUDIODRIVER", "disk"},
                                  {"SDL_DISKAUDIOFILE", raw}};
  int output = -1;
  pid_ = testsupport::SpawnProgram({std::string(KV_BIN_DIR) + "/KV"}, env, folder_, &output);
  ASSERT_GT(pid_, 0);
  // The title shows for a few seconds, then the menu starts its track; wait for a second of it.
  const size_t wanted = 22050;
  std::vector<int16_t> heard;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline) {
    tools::Bytes bytes;
    if (tools::ReadWholeFile(raw, bytes)) {
      heard = Samples(bytes, 0);
      size_t first = FirstSound(heard);
      if (first < heard.size() && heard.size() - first >= wanted) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  testsupport::ReadAll(output);
  size_t first = FirstSound(heard);
  ASSERT_LT(first, heard.size()) << "no sound reached the file";
  ASSERT_GE(heard.size() - first, wanted);
  // The mix is the track alone at full volume: its own samples, in order.
  std::vector<int16_t> track = Samples(testsupport::SfxMember("TITLE.WAV"), 44);
  size_t start = FirstSound(track);
  ASSERT_LT(start + wanted, track.size());
  for (size_t i = 0; i < wanted; ++i) ASSERT_EQ(heard[first + i], track[start + i]) << i;
}

}  // namespace
