// Sound tests: the default game folder's sound containers, the mixer pulled by the test (no
// device), and the sound state put back afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/support/game_folder.h"

namespace testsupport {

class SoundTest : public GameFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the game folder's SFX container as the game does (sfx/ links to the default folder's).
  void OpenSfx();
  // Starts sound with `options` and loads the table.
  void StartSound(const host::HostOptions& options);
  static std::vector<int16_t> Pull(int frames);
  static int CountNonZero(const std::vector<int16_t>& w, size_t from, size_t to);
};

// A member of the game folder's SFX container ("" when missing).
std::vector<uint8_t> SfxMember(const std::string& name);

}  // namespace testsupport
