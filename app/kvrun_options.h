// kvrun's command line and its command files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "platform/random.h"

enum class RunReport { kNone, kDays, kTeams, kJson };

struct RunOptions {
  std::string gameFolder;  // empty: the generated one beside the program
  int32_t level = 0;
  bool demo = false;
  int32_t difficulty = 0;
  int32_t days = 0;   // the run's length: days or steps, one of them above 0
  int32_t steps = 0;
  uint32_t seed = kRndSeedStart;
  int32_t myTeam = 1;
  int32_t speed = 1;
  std::string commands;
  std::string record;
  RunReport report = RunReport::kNone;
  int32_t snapshotAt = -1;  // a day, -1 none
  std::string snapshot;
  std::vector<std::string> diff;  // two snapshot files: compare them instead of running
};

constexpr int32_t kDefaultRunDays = 30;

// The two forms of the command line, one line each.
extern const char* const kRunUsage;

// Reads the arguments after the program's name; nullopt with the reason in `why`.
std::optional<RunOptions> ParseRunOptions(std::span<const char* const> args, std::string& why);

// Reads a command file: one command a line, "step code word ...", each number decimal or hex with
// 0x; "#" starts a comment, blank lines are skipped. nullopt with the line's number and text in
// `why` when a line does not read.
std::optional<std::vector<ScriptedCommand>> ParseCommandText(const std::string& text,
                                                             const std::string& fileName,
                                                             std::string& why);

// One command as a line of a command file, without its end of line.
std::string CommandLine(int32_t step, uint16_t code, std::span<const uint16_t> words);
