// The command table: every command code with its name, length in words (code included; -1 a
// variable length), its check and apply steps, flags and owner. Codes below 833 are the numbers
// of the control-panel buttons of the same actions; execution dispatches on the code alone.
#pragma once

#include <cstdint>

#include "game/command_streams.h"
#include "world/command_outbox.h"  // Cmd
#include "world/command_words.h"


// The argument words of a variable-length command that waits in the merged stream, measured
// without reading them (PeekCommandWord); -1 when they run past the words that wait.
using CommandMeasure = int32_t (*)();

// What a command may do beyond its steps.
enum CommandFlags : uint8_t {
  kCmdWhilePaused = 1,   // sent while the game is paused (the control commands); orders wait
  kCmdServerOnly = 2,    // only the server issues it
  kCmdLocalEffect = 4,   // a sound, status line or panel that only its team's machine shows
};

// The subsystem that owns what the command changes, and declares its steps.
enum class CommandOwner : uint8_t {
  Game,       // the step clock, streams, teams in play, chat (game/control_commands.h)
  City,       // houses, money, staff and goods (city/house_commands.h)
  Behaviour,  // orders to people, groups and undesirables (behaviour/people_commands.h)
};

struct NetCommand {
  Cmd code;
  const char* name;
  int16_t length;          // words including the code; -1 variable
  CommandCheck check;      // none (with no apply): executing the code is the unknown-command failure
  CommandApply apply;
  CommandMeasure measure;  // the variable-length commands' measure
  uint8_t flags;           // CommandFlags
  CommandOwner owner;
};

constexpr int16_t kVariableLength = -1;
#define KV_COMMAND_ROW(name, code) +1
constexpr int32_t kNetCommands = 0 KV_COMMAND_CODES(KV_COMMAND_ROW);
#undef KV_COMMAND_ROW
extern const NetCommand NetCommands[kNetCommands];

// The row of a code, or none.
const NetCommand* FindNetCommand(uint16_t code);
// The argument words of the row's command waiting next in the merged stream (its code read): its
// fixed length, or its measure; -1 when they are not all there.
int32_t CommandArgumentWords(const NetCommand& row);

