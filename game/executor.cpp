#include "game/executor.h"

#include <array>

#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/engine_hooks_internal.h"
#include "game/step_clock.h"
#include "platform/errors.h"
#include "world/objects.h"

namespace {

// The object list goes with the level: without it there is no world to act on.
bool LevelReleased() { return OppnList == nullptr; }

}  // namespace

void DoCommands() {
  // A command is never longer than the ring that holds it.
  std::array<uint16_t, kRingWords> words;
  while (SyncCount.load() >= AllowedSyncCount && MergedCommandWaiting()) {
    uint16_t code = ReadCommandWord();
    const NetCommand* row = FindNetCommand(code);
    if (!row || !row->apply) FatalError("Illegal command in network buffer", 0);
    // A command cut short is refused before a step sees a word of it.
    int32_t count = CommandArgumentWords(*row);
    if (count < 0 || count >= kRingWords) FatalError("Illegal command in network buffer", 0);
    if (StepObservers.command) StepObservers.command(code);
    for (int32_t i = 0; i < count; ++i) words[static_cast<size_t>(i)] = ReadCommandWord();
    const CommandWords w{words.data(), count};
    // After the game's end its level is released: what still waits is read past, never run.
    if (LevelReleased()) continue;
    if (row->check(w)) row->apply(w);
  }
}
