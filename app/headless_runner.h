// The headless runner: a game on the manual clock with no screen, fed a scripted command stream.
// It runs whole frames (the timer ticks of one step, then the frame's game step), writes each
// scripted command once the game has run the command's step, and hashes the shared state at the
// end of every game day. Tests and benchmarks use it; the game program does not.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/random.h"
#include "world/record_fields.h"

struct HeadlessSetup {
  int32_t myTeam = 1;
  uint32_t seed = kRndSeedStart;
  int32_t gameSpeed = 1;
  // Bit t: team t (1..4, not myTeam) takes part, played by the computer. The Council always does.
  // Not read when a level is started: the level says which teams take part.
  uint32_t computerTeams = 1u << 2;
  bool hashDays = true;
  // A level to start from its map file (the data container open, the palette tables made), -1
  // none: the game then runs without a map.
  int32_t level = -1;
  int32_t difficulty = 0;
  bool demo = false;  // the self-running game: every gang computer-run
};

// Prepares the state of a new one-machine game on the manual clock: streams empty, step clock at
// step 1, the teams of the set-up taking part, the level built when it names one, and a game
// running. A level loaded here is released by the next set-up or by the runner's end.
void SetUpHeadlessGame(const HeadlessSetup& setup);

struct ScriptedCommand {
  int32_t step;                 // written once SyncCount has reached it
  std::vector<uint16_t> words;  // the code and its arguments
};

struct DayHash {
  int32_t day;
  uint64_t hash;
  bool operator==(const DayHash&) const = default;
};

struct ExecutedCommand {
  int32_t step;  // SyncCount when it ran: it ran after that step
  uint16_t code;
  std::vector<uint16_t> words = {};  // its arguments, as the executor read them
  int32_t written = -1;  // a scripted command: the step it was written at; -1 one the game wrote
  bool operator==(const ExecutedCommand&) const = default;
};

// The shared state, section by section, as fixed-size records.
struct StateSection {
  std::string name;
  size_t recordSize;
  std::vector<std::string> recordNames;  // empty: records are named by index
  std::vector<uint8_t> bytes;
  std::span<const FieldDesc> fields = {};  // the record's field table, when it has one
};
using StateSnapshot = std::vector<StateSection>;

StateSnapshot TakeStateSnapshot();
uint64_t HashSnapshot(const StateSnapshot& snapshot);
// The shared state: object slots (per-machine fields cleared by their table mark), houses, teams,
// house blocks, the police list, the map layers, team rows, and every row the owners' field
// tables mark shared (counters, seeds, flags, the game record, ...).
// One line per difference, at most `maxLines`: per field of a record with a field table,
// "section[record].field: a -> b" (per-machine fields skipped), else per 32-bit word,
// "section[record] +offset: a -> b".
std::string DiffSnapshots(const StateSnapshot& a, const StateSnapshot& b, int32_t maxLines = 16);

// One runner at a time: it observes the game step while it lives.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(const HeadlessSetup& setup = {});
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  // Adds commands to the script (kept in step order).
  void Script(std::vector<ScriptedCommand> commands);
  // Runs frames until `steps` more steps have run; false when the game stood still (paused or
  // held) for a thousand frames on end.
  bool RunSteps(int32_t steps);

  const std::vector<DayHash>& DayHashes() const { return hashes_; }
  const std::vector<ExecutedCommand>& CommandLog() const { return log_; }
  // Called at the end of every game day (GameTime the day), after its hash is taken.
  void OnDayEnd(std::function<void(int32_t day)> observer) { dayEnd_ = std::move(observer); }
  // The texts that the game asked to show at once, in order; a screen would have shown each in a
  // pop-up after its step.
  const std::vector<int32_t>& TextsShown() const { return texts_; }

 private:
  void Frame();
  void FeedDueCommands();

  bool hashDays_;
  bool level_;
  std::vector<ScriptedCommand> script_;
  size_t nextCommand_ = 0;
  std::vector<DayHash> hashes_;
  std::vector<ExecutedCommand> log_;
  // Where each scripted command fed but not yet run starts in the merged stream, and its step.
  struct Fed {
    int32_t at;
    int32_t step;
  };
  std::deque<Fed> fed_;
  std::function<void(int32_t day)> dayEnd_;
  std::vector<int32_t> texts_;
};
