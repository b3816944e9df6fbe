/*
 * Turns kvrun's arguments into a RunOptions and the text of a command file into ScriptedCommand
 * values, and writes a command back in the same line form. Both parsers read their numbers through
 * ReadNumber and fail alike: the reason goes into `why` and the result is nullopt. ParseRunOptions
 * checks a value when it meets it, but the rules between options after its loop, so apart from
 * --diff the options may come in any order. Files are not opened here; their names are stored, and
 * command text arrives already read.
 */
#include "app/kvrun_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdio>
#include <sstream>

#include "city/level_tables.h"
#include "platform/game_globals.h"

const char* const kRunUsage =
    "usage: kvrun [--game-folder DIR] [--level N | --demo] [--difficulty D] [--days N | --steps N]\n"
    "             [--seed S] [--my-team T] [--speed N] [--commands FILE] [--record FILE]\n"
    "             [--report days|teams|json] [--snapshot-at DAY --snapshot FILE]\n"
    "       kvrun --diff FILE FILE\n";

namespace {

// A whole decimal or 0x-hex number, with an optional minus sign.
std::optional<int64_t> ReadNumber(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  bool negative = p != end && *p == '-';
  if (negative) ++p;
  int base = 10;
  // The length test keeps a bare "0x" decimal; reading then stops at the x and the text is
  // refused.
  if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  uint64_t value = 0;
  auto [stop, ec] = std::from_chars(p, end, value, base);
  // The text must be used up, so "12a" fails. The cap of 2^40 keeps the signed result well inside
  // int64_t, yet lets values beyond 32 bits through to the callers' own range checks.
  if (p == end || ec != std::errc() || stop != end || value > (1ull << 40)) return std::nullopt;
  return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

// The range of one numeric option, both ends allowed. The bounds are 64-bit so that the largest
// seed, 0xFFFFFFFF, fits.
struct NumberOption {
  const char* name;
  int64_t low, high;
  const char* what;  // the error's words for a value outside low..high; none: a count of 1 up
};

}  // namespace

std::optional<RunOptions> ParseRunOptions(std::span<const char* const> args, std::string& why) {
  RunOptions o;
  bool level = false, days = false, steps = false, snapshotAt = false;
  auto fail = [&](const std::string& text) {
    why = text;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string name = args[i];
    if (name == "--demo") {
      o.demo = true;
      continue;
    }
    if (name == "--diff") {
      // Returns at once, so the rules and the default length after the loop are not applied: days
      // and steps both stay 0 in a comparison.
      if (i != 0 || args.size() != 3) return fail("--diff takes two files and no other option");
      o.diff = {args[1], args[2]};
      return o;
    }
    if (name.rfind("--", 0) != 0) return fail("unexpected argument \"" + name + "\"");
    static const char* const kValued[] = {"--game-folder", "--level",   "--difficulty", "--days",
                                          "--steps",       "--seed",    "--my-team",    "--speed",
                                          "--commands",    "--record",  "--report",     "--snapshot-at",
                                          "--snapshot"};
    if (std::find(std::begin(kValued), std::end(kValued), name) == std::end(kValued))
      return fail("unknown option " + name);
    if (i + 1 >= args.size()) return fail(name + " needs a value");
    // The next argument is the value whatever it looks like, so "--level -1" reaches the range
    // check instead of being taken for an option.
    const std::string value = args[++i];

    std::string* text = name == "--game-folder" ? &o.gameFolder
                        : name == "--commands"  ? &o.commands
                        : name == "--record"    ? &o.record
                        : name == "--snapshot"  ? &o.snapshot
                                                : nullptr;
    // An empty text is refused because the options use it for "not given", as the --snapshot-at
    // check below does.
    if (text) {
      if (value.empty()) return fail(name + " needs a value");
      *text = value;
      continue;
    }
    if (name == "--report") {
      if (value == "days") o.report = RunReport::kDays;
      else if (value == "teams") o.report = RunReport::kTeams;
      else if (value == "json") o.report = RunReport::kJson;
      else return fail("--report is days, teams or json, not \"" + value + "\"");
      continue;
    }

    // Apart from --seed, the upper bounds fit in int32_t, which the narrowing to `v` below relies
    // on.
    static const NumberOption kNumbers[] = {
        {"--level", 0, kLevelCount - 1, "is not a level with a map"},
        {"--difficulty", 0, 2, "is outside 0-2"},
        {"--days", 1, 1 << 24, nullptr},
        {"--steps", 1, 1 << 30, nullptr},
        {"--seed", 0, 0xFFFFFFFFll, "is not a 32-bit seed"},
        {"--my-team", 1, 4, "is not a gang (1-4)"},
        {"--speed", 1, 64, "is outside 1-64"},
        {"--snapshot-at", 0, 1 << 24, "is not a day"},
    };
    const NumberOption* row = nullptr;
    for (const NumberOption& n : kNumbers)
      if (name == n.name) row = &n;
    if (!row) return fail("unknown option " + name);
    std::optional<int64_t> n = ReadNumber(value);
    if (!n) return fail(name + " " + value + ": not a number");
    if (*n < row->low || *n > row->high) {
      // Rows without words of their own are counts from 1: "--days 0" is below 1 and "--days
      // 16777217" is too large.
      const char* reason = row->what ? row->what : *n < row->low ? "is below 1" : "is too large";
      return fail(name + " " + value + " " + reason);
    }
    const auto v = static_cast<int32_t>(*n);
    // The flags record that an option was given, which the value can't show: level 0 is also the
    // default, and "--level 0 --demo" must still be refused. The seed is taken from *n, as `v`
    // can't hold its upper half.
    if (name == "--level") o.level = v, level = true;
    else if (name == "--difficulty") o.difficulty = v;
    else if (name == "--days") o.days = v, days = true;
    else if (name == "--steps") o.steps = v, steps = true;
    else if (name == "--seed") o.seed = static_cast<uint32_t>(*n);
    else if (name == "--my-team") o.myTeam = v;
    else if (name == "--speed") o.speed = v;
    else o.snapshotAt = v, snapshotAt = true;
  }
  if (level && o.demo) return fail("--level and --demo exclude each other");
  if (days && steps) return fail("--days and --steps exclude each other");
  // Unequal means that just one of the two was given.
  if (snapshotAt != !o.snapshot.empty()) return fail("--snapshot-at and --snapshot go together");
  if (!days && !steps) o.days = kDefaultRunDays;
  if (o.demo) o.level = kDemoLevel;
  // Days count from 0, so with --days 5 the last snapshot day is 4. With --steps, days is 0 and
  // the check is skipped, since the run's length in days is not known here.
  if (snapshotAt && o.days > 0 && o.snapshotAt >= o.days)
    return fail("--snapshot-at " + std::to_string(o.snapshotAt) + " is past the run's last day (" +
                std::to_string(o.days - 1) + ")");
  return o;
}

std::optional<std::vector<ScriptedCommand>> ParseCommandText(const std::string& text,
                                                             const std::string& fileName,
                                                             std::string& why) {
  std::vector<ScriptedCommand> out;
  std::istringstream in(text);
  std::string line;
  // Lines count from 1, with blank and comment lines included, so the number in an error matches a
  // text editor's.
  for (int32_t number = 1; std::getline(in, line); ++number) {
    // getline removes the line feed alone; a file with CRLF ends still has the carriage return
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line.substr(0, line.find('#')));
    std::vector<int64_t> values;
    std::string field, bad;
    while (fields >> field) {
      std::optional<int64_t> n = ReadNumber(field);
      // The first number is the step, up to INT32_MAX; the rest must fit 16 bits. "10 0x1F 3"
      // becomes step 10 with the words 31 and 3, the command's code being the first word.
      const int64_t high = values.empty() ? INT32_MAX : 0xFFFF;
      if (!n || *n < 0 || *n > high) {
        bad = "\"" + field + "\" is not " + (values.empty() ? "a step" : "a word (0-65535)");
        break;
      }
      values.push_back(*n);
    }
    // Set after the field loop and when no other error was found, so the message about a bad field
    // is kept.
    if (bad.empty() && values.size() == 1) bad = "a step without a command";
    if (!bad.empty()) {
      why = fileName + ":" + std::to_string(number) + ": " + bad + ": " + line;
      return std::nullopt;
    }
    if (values.empty()) continue;
    ScriptedCommand c{static_cast<int32_t>(values[0]), {}};
    for (size_t i = 1; i < values.size(); ++i) c.words.push_back(static_cast<uint16_t>(values[i]));
    out.push_back(std::move(c));
  }
  return out;
}

// Writes decimal in the order ParseCommandText reads: step 10, code 31 and the word 3 give "10 31
// 3".
std::string CommandLine(int32_t step, uint16_t code, std::span<const uint16_t> words) {
  std::string line = std::to_string(step) + " " + std::to_string(code);
  for (uint16_t w : words) line += " " + std::to_string(w);
  return line;
}
