// The command executor over a loaded level: level 0 of the data set is started, the input's words
// go into the merged stream as whole commands (with names of the level's own persons and houses,
// see CommandWordsOver), and the game runs on. The object lists stay whole throughout.
#include "app/headless_runner.h"
#include "game/command_streams.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
constexpr int32_t kSteps = 24;
}  // namespace

KV_FUZZ_TARGET(level_commands) {
  fuzz::LevelData level;
  fuzz::Guarded([&] {
    HeadlessRunner runner({.hashDays = false, .level = 0});
    fuzz::CheckObjectLists("level 0 as built");
    for (uint16_t word : fuzz::CommandWordsOver(data, size, static_cast<size_t>(kRingWords) - 8))
      PutCommandWord(word);
    SendCommands();
    for (int32_t step = 0; step < kSteps; ++step) {
      if (!runner.RunSteps(1)) break;
      fuzz::CheckObjectLists("a step after the commands");
    }
  });
}
