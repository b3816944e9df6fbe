#include "game/executor.h"

#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/engine_hooks_internal.h"
#include "game/step_clock.h"
#include "platform/errors.h"

void DoCommands() {
  while (SyncCount.load() >= AllowedSyncCount && MergedCommandWaiting()) {
    uint16_t code = ReadCommandWord();
    const NetCommand* row = FindNetCommand(code);
    if (!row || !row->handler) FatalError("Illegal command in network buffer", 0);
    // A command cut short is refused before its handler reads a word of it.
    if (CommandArgumentWords(*row) < 0) FatalError("Illegal command in network buffer", 0);
    if (StepObservers.command) StepObservers.command(code);
    row->handler();
  }
}

int32_t ReadCommandLong() {
  uint32_t low = ReadCommandWord();
  uint32_t high = ReadCommandWord();
  return static_cast<int32_t>(low | (high << 16));
}

void SkipCommandWords(int32_t count) {
  for (int32_t i = 0; i < count; ++i) ReadCommandWord();
}

void SkipPersonList() {
  while (ReadCommandWord() != 0) ReadCommandWord();
}
