/*
 * Plays the game without a screen by standing in for the frame loop: a frame writes the script
 * commands that are due, runs the manual clock for one step, calls SyncStep and drains the local
 * events. Results come back through two callbacks in StepObservers, one logging each command as it
 * runs and one hashing a snapshot at the end of a day. A snapshot gathers the shared state into
 * byte sections in a fixed order, which lets two of them be hashed or compared by position. The
 * game state is global, so the set-up has to run before the first frame.
 */
#include "app/headless_runner.h"
#include "screens/screen_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/state_reset.h"
#include "city/game_state.h"
#include "behaviour/start_triggers.h"
#include "city/level_tables.h"
#include "game/missions.h"
#include "city/maps.h"
#include "world/command_outbox.h"
#include "world/houses.h"
#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/conditions.h"
#include "game/control_commands.h"
#include "game/engine_hooks_internal.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "game/manual_clock.h"
#include "game/step_clock.h"
#include "game/team_order.h"
#include "platform/balance.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "screens/game_flow.h"
#include "screens/menus.h"
#include "screens/modes.h"
#include "world/house_blocks.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn_fields.h"

void SetUpHeadlessGame(const HeadlessSetup& setup) {
  // The buffers are allocated only when absent, so a later set-up in the same process reuses them,
  // while a map left by an earlier game is freed first.
  if (!NetInBuffers[0]) AllocNetBuffers();
  if (!TalkBuffer) AllocTalkBuffer();
  if (!OppnArea) AllocOppnArea();
  if (MapFile) FreeMap();
  // The simulation's shared and per-machine values as a new game starts them; the routines that
  // make its records and lists run below, in their order.
  for (const StateOwner& owner : StateOwners())
    if (owner.simulation)
      ResetStateFields(*owner.fields, {StateMark::kShared, StateMark::kPerMachine});
  ResetSessionWords();
  ClearLocalEvents();

  // The teams take part before the reset makes their records.
  MyTeam = setup.myTeam;
  // With myTeam 1, no level and computerTeams 1u << 2, teams 0 and 2 are active and computer-run,
  // team 1 is active but not computer-run, and the others stay out. When a level is named the mask
  // is ignored here and BuildTeamOrder follows.
  for (int32_t t = 0; t < kNetStreams; ++t) {
    bool computer = t == 0 || (t != MyTeam && setup.level < 0 && (setup.computerTeams & (1u << t)) != 0);
    if (t == MyTeam && setup.demo) computer = true;
    TEAMS[t].Active = (computer || t == MyTeam) ? 1 : 0;
    TEAMS[t].Computer = computer ? 1 : 0;
  }
  // The seed, level and difficulty are stored after the field reset above, which puts shared
  // values back to their new-game ones, and before ResetGameState builds on them.
  RndSeed.store(setup.seed);
  if (setup.level >= 0) {
    LevelNo = setup.level;
    Difficulty = setup.difficulty;
    DemoGame = setup.demo ? 1 : 0;
    BuildTeamOrder(setup.level);
  }
  ResetGameState(1);
  EmptyHousePool();
  ResetOppnList();
  if (setup.level >= 0) {
    LoadLevelMap(setup.level, 1);
    // The mission starts with the map, as the start of a mission on the screens does.
    MissionStartTime = GameTime;
    StartTriggers = FindLevelTriggers(setup.level);
  }

  fStopClock.store(0);
  ResetNetInfo();
  ServerTeam = MyTeam;
  NetInfo[MyTeam].node = 0;
  ResetStepClock();

  GameSpeed = setup.gameSpeed;
  CheatFlags = 0;
  fPauseWait = 0;

  // The modes as a started game has them: the end sequence queued under the in-game loop.
  ClearModeStack();
  // The bottom mode is written directly because the stack has just been emptied; the SetMode calls
  // then go on from it. kModeScrollMap comes last, and a caller can tell that play has ended when
  // CurrentMode is no longer that mode.
  CurrentMode = kModeExit2Dos;
  SetMode(kModeMainMenu);
  SetMode(kModeEndGame);
  SetMode(kModeExitGame);
  SetMode(kModeScrollMap);
  ModeChangeRequest = 0;
  fGameActive.store(1);
}

namespace {

// Copies the records one after another into a single section. A count of 0 still adds the section,
// empty, so that sections keep their positions for DiffSnapshots; the accessor is then not called,
// which is why callers may name a list that is null as long as they pass 0.
void AddRecords(StateSnapshot& s, const char* name, size_t recordSize, int32_t count,
                const void* (*record)(int32_t), std::span<const FieldDesc> fields = {}) {
  StateSection section{name, recordSize, {}, {}, fields};
  section.bytes.resize(recordSize * static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    std::memcpy(section.bytes.data() + recordSize * static_cast<size_t>(i), record(i), recordSize);
  s.push_back(std::move(section));
}

struct NamedValue {
  const char* name;
  int32_t value;
};

// Each value takes four bytes and adds one name, in the same order, so that DiffSnapshots can find
// the name by dividing the byte position by recordSize.
void AddValues(StateSnapshot& s, const char* name, const std::vector<NamedValue>& values) {
  StateSection section{name, sizeof(int32_t), {}, {}};
  for (const NamedValue& v : values) {
    section.recordNames.emplace_back(v.name);
    const auto* p = reinterpret_cast<const uint8_t*>(&v.value);
    section.bytes.insert(section.bytes.end(), p, p + sizeof v.value);
  }
  s.push_back(std::move(section));
}

// A null layer or a zero size gives an empty section rather than none, which keeps the section
// order. The record size is held at 1 or more because DiffSnapshots uses it as a divisor.
void AddLayer(StateSnapshot& s, const char* name, const void* layer, size_t rowBytes, int32_t rows) {
  StateSection section{name, std::max<size_t>(rowBytes, 1), {}, {}};
  if (layer && rowBytes > 0 && rows > 0) {
    const auto* p = static_cast<const uint8_t*>(layer);
    section.bytes.assign(p, p + rowBytes * static_cast<size_t>(rows));
  }
  s.push_back(std::move(section));
}

// Every row the owners' tables mark shared: the 32-bit values by name in one section, each
// other row (arrays, records) a section of its own.
void AddSharedFields(StateSnapshot& s) {
  std::vector<NamedValue> values;
  for (const StateOwner& owner : StateOwners())
    for (const StateField& field : *owner.fields) {
      if (!field.address || field.mark != StateMark::kShared) continue;
      // Rows with a getter are only collected here; their common section is added after the loop,
      // behind the sections of the other rows.
      if (field.get) {
        values.push_back({field.name, field.get()});
        continue;
      }
      StateSection section{field.name, field.size, {}, {}};
      const auto* p = static_cast<const uint8_t*>(field.address);
      section.bytes.assign(p, p + field.size);
      s.push_back(std::move(section));
    }
  AddValues(s, "values", values);
}

// Copies at most eight bytes into a zeroed value, so a narrow field leaves the upper bytes 0 and a
// wider one is represented by its first eight bytes.
uint64_t FieldValue(const uint8_t* at, uint8_t width) {
  uint64_t v = 0;
  std::memcpy(&v, at, std::min<size_t>(width, sizeof v));
  return v;
}

}  // namespace

// The sections must be added in the same order on every call, since the hash runs straight through
// them and DiffSnapshots pairs them by index.
StateSnapshot TakeStateSnapshot() {
  StateSnapshot s;

  // Shared objects, without what is kept per machine (the last drawn rectangle and selection).
  AddRecords(s, "oppn", sizeof(OPPN), static_cast<int32_t>(kSharedSlots),
             [](int32_t i) -> const void* { return OppnAtSlot(i); }, OppnFields);
  for (int32_t i = 0; i < static_cast<int32_t>(kSharedSlots); ++i) {
    // Points into the section's copy, not at the live record: the clearing and relinking below
    // leave the running game untouched.
    uint8_t* rec = s.back().bytes.data() + sizeof(OPPN) * static_cast<size_t>(i);
    // A free slot keeps whatever its last record left there, which depends on the machine's past.
    if (OppnArea->freeBits[i / 32] & (1u << (i % 32))) {
      std::memset(rec, 0, sizeof(OPPN));
      continue;
    }
    for (const FieldDesc& field : OppnFields)
      if (field.perMachine) std::memset(rec + field.offset, 0, field.width);
    // Local records stand between shared ones in the main and creation-order lists, and differ
    // from machine to machine: a shared record's links there name its nearest shared neighbour.
    const OPPN* live = OppnAtSlot(static_cast<uint32_t>(i));
    const std::pair<size_t, OppnRef OPPN::*> links[] = {{offsetof(OPPN, next), &OPPN::next},
                                                        {offsetof(OPPN, prev), &OPPN::prev},
                                                        {offsetof(OPPN, orignext), &OPPN::orignext},
                                                        {offsetof(OPPN, origprev), &OPPN::origprev}};
    for (const auto& [offset, link] : links) {
      uint32_t tag = (live->*link).tag;
      // Slots from kSharedSlots up to kOppnSlots are local. If a shared record's next is a local
      // record whose own next is shared slot 9, the walk makes one hop and stores OppnNum + 9. It
      // stops at the first tag outside the local range, whether that names a shared record or no
      // slot at all, and the guard bounds it should the links run in a circle.
      for (uint32_t guard = 0; guard < kOppnSlots && tag >= OppnNum + kSharedSlots &&
                               tag < OppnNum + kOppnSlots;
           ++guard)
        tag = (OppnAtSlot(tag - OppnNum)->*link).tag;
      std::memcpy(rec + offset, &tag, sizeof tag);
    }
  }
  AddRecords(s, "house", sizeof(HOUSE), kHouseSlots,
             [](int32_t i) -> const void* { return HouseSlot(i); }, HouseFields);
  AddRecords(s, "team", sizeof(TeamRecord), kTeamRecords,
             [](int32_t i) -> const void* { return &TeamData[i]; }, TeamFields);
  AddRecords(s, "hblk", sizeof(HBlk), HBlkList ? NumHBlks : 0,
             [](int32_t i) -> const void* { return &HBlkList[i]; }, HBlkFields);
  AddRecords(s, "police", sizeof(PoliceRecord), PoliceList ? kPoliceRecords : 0,
             [](int32_t i) -> const void* { return &PoliceList[i]; }, PoliceFields);
  // The map layers, a record a row.
  const int32_t rows = MapWidth > 0 ? MapHeight : 0;
  // A negative width is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const size_t width = static_cast<size_t>(std::max(MapWidth, 0));
  AddLayer(s, "map.tiles", MapTiles, 2 * width, rows);
  AddLayer(s, "map.flags", MapFlags, width, rows);
  AddLayer(s, "map.overlay", SpfxMap, 2 * width, rows);
  // This layer has kControlBorder extra cells on every side, so both its rows and its row count
  // are larger than the map's; without a map it has no rows, not just the border.
  AddLayer(s, "map.control", ControlAreaMap, width + 2 * kControlBorder,
           rows ? rows + 2 * kControlBorder : 0);

  std::vector<NamedValue> teams;
  static const char* const kTeamNames[] = {"Council", "Green", "Red", "Blue", "Yellow"};
  for (int32_t t = 0; t < kNetStreams; ++t) {
    // Bit 0 is Active and bit 1 is Computer: 1 is a team taking part that the computer does not
    // run, 3 one that it does.
    teams.push_back({kTeamNames[t], TEAMS[t].Active | (TEAMS[t].Computer << 1)});
  }
  AddValues(s, "teaminfo", teams);

  AddSharedFields(s);
  return s;
}

// This is 64-bit FNV-1a over the section bytes alone. Names, record sizes and section borders do
// not enter, so a new or reordered section changes the hash only through its bytes.
uint64_t HashSnapshot(const StateSnapshot& snapshot) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const StateSection& section : snapshot)
    for (uint8_t b : section.bytes) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

// Sections are paired by index and compared over the length that both have, so bytes or sections
// present on one side only produce no line.
std::string DiffSnapshots(const StateSnapshot& a, const StateSnapshot& b, int32_t maxLines) {
  std::string out;
  int32_t lines = 0;
  char line[160];
  for (size_t s = 0; s < a.size() && s < b.size(); ++s) {
    const StateSection& x = a[s];
    const StateSection& y = b[s];
    size_t size = std::min(x.bytes.size(), y.bytes.size());
    if (!x.fields.empty()) {
      for (size_t record = 0; (record + 1) * x.recordSize <= size; ++record) {
        const uint8_t* p = x.bytes.data() + record * x.recordSize;
        const uint8_t* q = y.bytes.data() + record * x.recordSize;
        for (const FieldDesc& field : x.fields) {
          if (field.perMachine || std::memcmp(p + field.offset, q + field.offset, field.width) == 0)
            continue;
          // The count is raised after the test: with maxLines 16, the seventeenth difference ends
          // the text with "..." while exactly sixteen are listed without it.
          if (lines++ == maxLines) return out + "...\n";
          auto u = static_cast<unsigned long long>(FieldValue(p + field.offset, field.width));
          auto v = static_cast<unsigned long long>(FieldValue(q + field.offset, field.width));
          std::snprintf(line, sizeof line, "%s[%zu].%s: 0x%llX -> 0x%llX\n", x.name.c_str(), record,
                        field.name, u, v);
          out += line;
        }
      }
      continue;
    }
    for (size_t at = 0; at + 4 <= size; at += 4) {
      uint32_t u, v;
      std::memcpy(&u, x.bytes.data() + at, 4);
      std::memcpy(&v, y.bytes.data() + at, 4);
      if (u == v) continue;
      if (lines++ == maxLines) return out + "...\n";
      // For records of 8 bytes, a difference at byte 20 is record 2, offset 4, and prints as [2]
      // +0x004.
      size_t record = at / x.recordSize;
      size_t offset = at % x.recordSize;
      if (!x.recordNames.empty())
        std::snprintf(line, sizeof line, "%s.%s: 0x%08X -> 0x%08X\n", x.name.c_str(),
                      x.recordNames[record].c_str(), u, v);
      else
        std::snprintf(line, sizeof line, "%s[%zu] +0x%03zX: 0x%08X -> 0x%08X\n", x.name.c_str(),
                      record, offset, u, v);
      out += line;
    }
  }
  return out;
}

// The observers are put in place after the set-up, so nothing the set-up does reaches the log or
// the hashes. Both callbacks hold this, which is why the runner cannot be copied and why its
// destructor has to remove them.
HeadlessRunner::HeadlessRunner(const HeadlessSetup& setup)
    : hashDays_(setup.hashDays), level_(setup.level >= 0) {
  SetUpHeadlessGame(setup);
  StepObservers.command = [this](uint16_t code) {
    // The code is read; its arguments wait unread in the merged stream.
    ExecutedCommand c{SyncCount.load(), code};
    // The arguments are peeked and not taken, because the executor still has to read them. A code
    // without a table row is logged with no words.
    if (const NetCommand* row = FindNetCommand(code))
      for (int32_t i = 0, n = CommandArgumentWords(*row); i < n; ++i)
        c.words.push_back(PeekCommandWord(i));
    // The read position is already one past the code, so a command fed at 40 is seen with readPos
    // 41 and matches at 40. The subtractions are unsigned and the result is read as signed, which
    // keeps the order right when positions wrap.
    const auto at = static_cast<int32_t>(static_cast<uint32_t>(NetInfo[kMergedStream].readPos) - 1u);
    while (!fed_.empty() && static_cast<int32_t>(static_cast<uint32_t>(at) -
                                                 static_cast<uint32_t>(fed_.front().at)) > 0)
      fed_.pop_front();  // its words were read as part of another command
    // Without a match, written stays -1 and marks a command that the game wrote itself.
    if (!fed_.empty() && fed_.front().at == at) {
      c.written = fed_.front().step;
      fed_.pop_front();
    }
    log_.push_back(std::move(c));
  };
  StepObservers.subStepEnd = [this] {
    // The last sub-step of a day: the next one starts a new game day.
    if (IntervalCount == GTU / SeqStep - 1) {
      // The hash is stored before the callback runs, so a day-end observer can read it as the last
      // entry of DayHashes.
      if (hashDays_) hashes_.push_back({GameTime, HashSnapshot(TakeStateSnapshot())});
      if (dayEnd_) dayEnd_(GameTime);
    }
  };
}

// A map is freed here only when this runner was started with a level.
HeadlessRunner::~HeadlessRunner() {
  StepObservers = {};
  if (level_ && MapFile) FreeMap();
}

// Only the part not yet fed is sorted, as nextCommand_ is an index into the vector and the entries
// before it are done. The sort is stable, so commands for the same step go out in the order they
// were added; one whose step has already passed goes out in the next frame.
void HeadlessRunner::Script(std::vector<ScriptedCommand> commands) {
  script_.insert(script_.end(), std::make_move_iterator(commands.begin()),
                 std::make_move_iterator(commands.end()));
  std::stable_sort(script_.begin() + static_cast<std::ptrdiff_t>(nextCommand_), script_.end(),
                   [](const ScriptedCommand& x, const ScriptedCommand& y) { return x.step < y.step; });
}

void HeadlessRunner::FeedDueCommands() {
  while (nextCommand_ < script_.size() && script_[nextCommand_].step <= SyncCount.load()) {
    // With writePos at 120 and 4 words waiting, this command's code will stand at 124.
    const ScriptedCommand& c = script_[nextCommand_];
    // The words already waiting in the outbox reach the stream before this command.
    if (!c.words.empty())
      fed_.push_back({static_cast<int32_t>(NetInfo[kMergedStream].writePos + OutboxWordsWaiting()),
                      c.step});
    // The start has to be noted before this, since the words put here would move the sum it is
    // worked out from.
    for (uint16_t word : c.words) PutCommandWord(word);
    SendCommands();
    ++nextCommand_;
  }
  // Runs even when no command was due, so words that were already waiting are flushed too.
  FlushOutbox();
}

// Feeding comes before the clock ticks and SyncStep, so a due command is written before this
// frame's step runs.
void HeadlessRunner::Frame() {
  FeedDueCommands();
  RunManualClockTicks(SeqStep);
  SyncStep(1);
  // The screens' events, but no pop-up: there is nobody to answer it.
  LocalEvent event;
  while (TakeLocalEvent(&event)) {
    if (event.kind == LocalEventKind::kShowTextNow)
      texts_.push_back(event.value1);
    else
      HandleLocalEvent(event);
  }
}

// Counts frames in a row that leave SyncCount unchanged; one that moves it starts the count again.
// After false, fewer steps than asked have run. With steps at 0 or below it returns true without
// running a frame.
bool HeadlessRunner::RunSteps(int32_t steps) {
  constexpr int32_t kStillFrames = 1000;
  int32_t target = SyncCount.load() + steps;
  int32_t still = 0;
  while (SyncCount.load() < target) {
    int32_t before = SyncCount.load();
    Frame();
    still = SyncCount.load() == before ? still + 1 : 0;
    if (still == kStillFrames) return false;
  }
  return true;
}
