// The words of one command after its code, as the executor cut them from the merged stream. The
// check and apply steps of every command read them here, so a handler can never read past its
// command or into the next one.
#pragma once

#include <cstdint>

struct CommandWords {
  const uint16_t* words = nullptr;
  int32_t count = 0;

  uint16_t operator[](int32_t i) const { return words[i]; }
  // A 32-bit value: two words from `i`, low first.
  int32_t Long(int32_t i) const {
    return static_cast<int32_t>(static_cast<uint32_t>(words[i]) |
                                (static_cast<uint32_t>(words[i + 1]) << 16));
  }
};

// Decides from the words and the world whether the command acts; runs on every machine.
using CommandCheck = bool (*)(const CommandWords&);
// Changes the world; runs on every machine where the check passed. It never calls a screen: what
// the screens should show it posts as a local event.
using CommandApply = void (*)(const CommandWords&);

// Declares the two steps of command `name`: Cmd<name>Check and Cmd<name>Apply. The command table
// names them from its rows' enumerators.
#define KV_COMMAND_STEPS(name)                   \
  bool Cmd##name##Check(const CommandWords& w); \
  void Cmd##name##Apply(const CommandWords& w)

// A command whose effect is not built yet: it acts and changes nothing.
#define KV_PENDING_COMMAND(name)                              \
  bool Cmd##name##Check(const CommandWords&) { return true; } \
  void Cmd##name##Apply(const CommandWords&) {}
