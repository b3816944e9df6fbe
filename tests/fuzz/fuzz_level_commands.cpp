// The command executor over a loaded level: level 0 of the data set is started, the input's words
// go into the merged stream as whole commands (with names of the level's own persons and houses,
// see CommandWordsOver), a word 0xFFFC sending what came before it and letting two steps run, and
// the game runs on. The object lists stay whole throughout.
#include "app/headless_runner.h"
#include "game/command_streams.h"
#include "tests/fuzz/fuzz_target.h"

namespace {
constexpr int32_t kSteps = 32;
constexpr uint16_t kNextStep = 0xFFFC;
}  // namespace

KV_FUZZ_TARGET(level_commands) {
  fuzz::LevelData level;
  fuzz::Guarded([&] {
    HeadlessRunner runner({.hashDays = false, .level = 0});
    fuzz::CheckObjectLists("level 0 as built");
    size_t start = 0;
    for (size_t i = 0; i <= size; i += 2) {
      const bool end = i + 1 >= size;
      if (!end && (data[i] | data[i + 1] << 8) != kNextStep) continue;
      for (uint16_t word : fuzz::CommandWordsOver(data + start, (end ? size : i) - start,
                                                  static_cast<size_t>(kRingWords) - 8))
        PutCommandWord(word);
      SendCommands();
      if (!runner.RunSteps(2)) return;
      fuzz::CheckObjectLists("a step after the commands");
      start = i + 2;
      if (end) break;
    }
    for (int32_t step = 0; step < kSteps; ++step) {
      if (!runner.RunSteps(1)) break;
      fuzz::CheckObjectLists("a step after the commands");
    }
  });
}
