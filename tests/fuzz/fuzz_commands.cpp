// The command executor on a damaged merged stream: the input's words, as whole commands, run on a
// fresh one-machine game until none waits.
#include "game/command_streams.h"
#include "game/executor.h"
#include "app/headless_runner.h"
#include "game/step_clock.h"
#include "tests/fuzz/fuzz_target.h"

KV_FUZZ_TARGET(commands) {
  SetUpHeadlessGame({});
  size_t words = size / 2;
  if (words > static_cast<size_t>(kRingWords) - 8) words = static_cast<size_t>(kRingWords) - 8;
  for (size_t i = 0; i < words; ++i)
    PutCommandWord(static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8));
  SendCommands();
  fuzz::Guarded([] {
    for (int run = 0; run < kRingWords && MergedCommandWaiting(); ++run) {
      SyncCount = AllowedSyncCount;
      DoCommands();
    }
  });
}
