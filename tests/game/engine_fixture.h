// A one-machine game on the manual clock, fresh for each test, with helpers to write commands and
// look into the merged stream.
#pragma once

#include <vector>

#include "game/command_streams.h"
#include "game/engine_hooks_internal.h"
#include "app/headless_runner.h"
#include "world/messages.h"
#include "tests/support/game_folder.h"

class EngineTest : public testsupport::GameFolderTest {
 public:
  void SetUp() override {
    GameFolderTest::SetUp();
    SetUpHeadlessGame(setup_);
    // The pop-up ring is this machine's, which the game set-up leaves as the test before left it.
    MessageWrite = MessageOldest = MessageShow = 0;
    PopupDelay = -1;
  }

  // Writes one command through this machine's stream and ends it.
  static void Send(const std::vector<uint16_t>& words) {
    for (uint16_t w : words) PutCommandWord(w);
    SendCommands();
    FlushOutbox();
  }
  // The merged stream's words from absolute index `from` up to its write index.
  static std::vector<uint16_t> MergedFrom(int32_t from) {
    std::vector<uint16_t> out;
    FlushOutbox();
    for (int32_t i = from; i < NetInfo[kMergedStream].writePos; ++i)
      out.push_back(StreamWord(kMergedStream, i));
    return out;
  }

 protected:
  HeadlessSetup setup_;
};
