/*
 * Runs one level without a screen from the command line, or compares two snapshot files. KvRunMain
 * parses the options and reads the command file before the game is touched; Run then installs the
 * hooks, opens the game folder and drives a HeadlessRunner step by step until a limit, a
 * standstill or the end of play. The exit code is 0 on success, 2 for bad input, and 1 when the
 * recording or the snapshot was not written.
 */
#include "app/kvrun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "app/headless_runner.h"
#include "app/hooks.h"
#include "app/kvrun_options.h"
#include "app/kvrun_report.h"
#include "app/kvrun_snapshot.h"
#include "app/state_reset.h"
#include "city/level_tables.h"
#include "game/command_table.h"
#include "game/step_clock.h"
#include "host/host.h"
#include "host/paths.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/settings.h"
#include "screens/modes.h"
#include "world/objects.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitBadInput = 2;

int Usage(const std::string& why) {
  std::fprintf(stderr, "kvrun: %s\n%s", why.c_str(), kRunUsage);
  return kExitBadInput;
}

int BadInput(const std::string& why) {
  std::fprintf(stderr, "kvrun: %s\n", why.c_str());
  return kExitBadInput;
}

// An empty file counts as read and gives an empty string: the fail bit is then set on the string
// stream, not on the file that the result is taken from.
bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

// The file is closed even after a short write, and the result of closing counts, because buffered
// bytes may fail to reach the disk only then.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Returns 0 whether or not the snapshots differ; the differences are told only by the printed
// text.
int Diff(const RunOptions& o) {
  SnapshotFile files[2];
  for (size_t i = 0; i < 2; ++i) {
    std::string text, why;
    if (!ReadWhole(o.diff[i], text)) return BadInput("cannot read " + o.diff[i]);
    std::optional<SnapshotFile> file = DecodeSnapshot(std::vector<uint8_t>(text.begin(), text.end()), why);
    if (!file) return BadInput(o.diff[i] + ": " + why);
    files[i] = std::move(*file);
  }
  std::fputs(DiffSnapshotFiles(files[0].snapshot, files[1].snapshot).c_str(), stdout);
  return 0;
}

// The game folder that the build makes beside the program's own folder.
std::string DefaultGameFolder() {
  std::error_code ec;
  // A program at /opt/build/bin/kvrun gives /opt/build/kestrav. If the link cannot be read the
  // result is empty, which Run reports as a missing folder.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return (self.parent_path().parent_path() / "kestrav").string();
}

// What the game reads before a level: its paths, containers, settings and balance file.
void OpenGameFolder(const std::string& folder) {
  host::SetGameFolder(folder);
  // The reset comes ahead of the reads below, so it cannot undo what they store.
  ResetAllState();
  ReadInstallation();
  DataFfs = OpenGameContainer(DataDir, kFfsStreamAccess, "Problem opening DATA FFS using ");
  GfxFfs = OpenGameContainer(GfxDir, kFfsDirectAccess, "Problem opening GFX FFS using ");
  FlicsFfs = OpenGameContainer(FlicsDir, kFfsDirectAccess, "Problem opening FLICS FFS using ");
  ReadSettings();
  PaletteTables = static_cast<uint16_t*>(MemAlloc(kPaletteTablesSize, "RGB palettes"));
}

// Also frees the object area, which the headless set-up allocates and the runner's destructor
// leaves in place.
void CloseGameFolder() {
  FreeOppnArea();
  MemFree(PaletteTables, kPaletteTablesSize);
  PaletteTables = nullptr;
  for (FFS** ffs : {&DataFfs, &GfxFfs, &FlicsFfs}) CloseGameContainer(*ffs);
}

// The level indexes LevelTable unchecked, so it must already be in range, and the data container
// must be open. The member is opened only to learn that it exists.
bool HasMapFile(int32_t level) {
  FfsMember* member = FfsOpenMember(DataFfs, MapTable[LevelTable[level].mapIndex].mapFile);
  if (member) FfsCloseMember(member);
  return member != nullptr;
}

// Writes the commands the run executed, in a command file's form: the scripted ones at the step
// they were written, those the game wrote itself (after the step they ran) as comments. The step
// clock's AdvanceSync is left out.
class Recorder {
 public:
  bool Open(const std::string& path, int argc, char** argv) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    // The command line goes in as a comment, so the recording can still be read as a command file.
    std::fputs("# kvrun", file_);
    for (int i = 1; i < argc; ++i) std::fprintf(file_, " %s", argv[i]);
    std::fputs("\n", file_);
    return true;
  }
  void Write(const std::vector<ExecutedCommand>& log) {
    // written_ counts the log entries already handled, so the whole growing log can be passed
    // after each step and only its new part is written. Without an open file nothing happens.
    for (; file_ && written_ < log.size(); ++written_) {
      const ExecutedCommand& c = log[written_];
      if (c.code == static_cast<uint16_t>(Cmd::AdvanceSync)) continue;
      const NetCommand* row = FindNetCommand(c.code);
      const char* name = row ? row->name : "?";
      // The step written is the one the command was fed at, not the later one it ran after, so
      // that a replay feeds it at the same point.
      if (c.written >= 0)
        std::fprintf(file_, "%s  # %s\n", CommandLine(c.written, c.code, c.words).c_str(), name);
      else
        std::fprintf(file_, "# %s  %s\n", CommandLine(c.step, c.code, c.words).c_str(), name);
    }
  }
  // Closing without a file counts as success, which covers a run that records nothing.
  bool Close() {
    bool ok = !file_ || std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
  }

 private:
  std::FILE* file_ = nullptr;
  size_t written_ = 0;
};

// Why the game left the map, from the mode it went to and the commands it ran.
RunEnd LeftMapEnd(const std::vector<ExecutedCommand>& log, RunSummary& summary) {
  if (CurrentMode == kModeLevelComplete) return RunEnd::kLevelComplete;
  // Searches from the newest command back, passing over ends that name another team; the first
  // word is the team and the second the reason.
  for (auto c = log.rbegin(); c != log.rend(); ++c)
    if (c->code == static_cast<uint16_t>(Cmd::EndGameForPlayer) && c->words.size() == 2 &&
        c->words[0] == MyTeam) {
      summary.endTeam = c->words[0];
      summary.endReason = c->words[1];
      return RunEnd::kGameOver;
    }
  return DemoGame ? RunEnd::kDemoOver : RunEnd::kLeftMap;
}

// Linux gives ru_maxrss in KiB, so no conversion is needed.
int64_t PeakKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int Run(const RunOptions& o, std::vector<ScriptedCommand> script, int argc, char** argv) {
  std::string folder = o.gameFolder.empty() ? DefaultGameFolder() : o.gameFolder;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec))
    return Usage("no game folder at \"" + folder + "\"");
  folder = fs::absolute(folder, ec).string();

  InstallHooks();
  host::ConfigureHost(host::HeadlessOptions());
  // From here on each return has to go through CloseGameFolder.
  OpenGameFolder(folder);
  if (!HasMapFile(o.level)) {
    CloseGameFolder();
    return Usage("level " + std::to_string(o.level) + " has no map in " + folder);
  }
  // Opened after the level check, since opening empties an existing file and a wrong level should
  // not cost an earlier recording.
  Recorder recorder;
  if (!o.record.empty() && !recorder.Open(o.record, argc, argv)) {
    CloseGameFolder();
    return BadInput("cannot write " + o.record);
  }

  RunSummary summary;
  bool snapshotFailed = false, snapshotTaken = false;
  {
    // The runner has a block of its own so that its destructor removes the observers and frees the
    // map before CloseGameFolder runs.
    HeadlessRunner runner({.myTeam = o.myTeam,
                           .seed = o.seed,
                           .gameSpeed = o.speed,
                           .hashDays = o.report != RunReport::kNone,
                           .level = o.level,
                           .difficulty = o.difficulty,
                           .demo = o.demo});
    runner.Script(std::move(script));
    runner.OnDayEnd([&](int32_t day) {
      // A step at a high speed may end days past the run's last one.
      if (o.days > 0 && summary.days >= o.days) return;
      ++summary.days;
      // hashDays was set by this same condition, so DayHashes has an entry for this day whenever
      // back() is called.
      if (o.report != RunReport::kNone)
        std::fputs(DayReport(o.report, runner.DayHashes().back()).c_str(), stdout);
      if (day == o.snapshotAt) {
        snapshotTaken = true;
        snapshotFailed = !WriteWhole(o.snapshot, EncodeSnapshot(TakeStateSnapshot()));
      }
    });

    // The step clock does not start at 0, so steps are counted from its value here.
    const int32_t firstStep = SyncCount.load();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      // The day limit is tested first: when both limits are reached together, the end is not set
      // to kSteps.
      if (o.days > 0 && summary.days >= o.days) break;
      if (o.steps > 0 && summary.steps >= o.steps) {
        summary.end = RunEnd::kSteps;
        break;
      }
      const bool ran = runner.RunSteps(1);
      // Recorded before the tests below, so the commands of the final step are in the file too.
      recorder.Write(runner.CommandLog());
      summary.steps = SyncCount.load() - firstStep;
      if (!ran) {
        summary.end = RunEnd::kStoodStill;
        break;
      }
      if (CurrentMode != kModeScrollMap) {
        summary.end = LeftMapEnd(runner.CommandLog(), summary);
        break;
      }
    }
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  summary.peakKiB = PeakKiB();
  std::fputs(SummaryLine(o.report, summary).c_str(), stdout);
  std::fflush(stdout);
  CloseGameFolder();

  int code = 0;
  if (!recorder.Close()) {
    std::fprintf(stderr, "kvrun: cannot write %s\n", o.record.c_str());
    code = 1;
  }
  if (snapshotFailed) {
    std::fprintf(stderr, "kvrun: cannot write %s\n", o.snapshot.c_str());
    // A run that stops early, by a limit or by the game ending, may never reach the snapshot day;
    // that counts as a failure although the summary has been printed.
    code = 1;
  } else if (!o.snapshot.empty() && !snapshotTaken) {
    std::fprintf(stderr, "kvrun: the run ended before day %d: no snapshot written\n", o.snapshotAt);
    code = 1;
  }
  return code;
}

}  // namespace

int KvRunMain(int argc, char** argv) {
  std::vector<const char*> args(argv + 1, argv + argc);
  std::string why;
  std::optional<RunOptions> options = ParseRunOptions(args, why);
  if (!options) return Usage(why);
  // Comparing needs neither hooks nor a game folder, so it branches off before both.
  if (!options->diff.empty()) return Diff(*options);

  std::vector<ScriptedCommand> script;
  if (!options->commands.empty()) {
    std::string text;
    if (!ReadWhole(options->commands, text)) return BadInput("cannot read " + options->commands);
    std::optional<std::vector<ScriptedCommand>> parsed = ParseCommandText(text, options->commands, why);
    if (!parsed) return BadInput(why);
    script = std::move(*parsed);
  }
  return Run(*options, std::move(script), argc, argv);
}
