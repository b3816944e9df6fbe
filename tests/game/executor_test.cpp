#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "city/maps.h"
#include "world/houses.h"
#include "world/command_refs.h"
#include "game/command_table.h"
#include "game/control_commands.h"
#include "game/executor.h"
#include "game/step_clock.h"
#include "host/exit.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "tests/game/engine_fixture.h"
#include "world/objects.h"

namespace {

class ExecutorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SyncCount = AllowedSyncCount;  // no step pending: the executor runs
    StepObservers.command = [this](uint16_t code) {
      starts_.push_back({code, NetInfo[kMergedStream].readPos - 1});
    };
  }
  struct Start {
    uint16_t code;
    int32_t at;  // index of its code word
  };
  std::vector<Start> starts_;
};

constexpr uint16_t kNewTeam = 851;

// The table's invariants: one row per name and code, both steps on every row but Repair's (which
// has no flags either), a measure exactly on the variable rows, and flags that fit together.
TEST(CommandTableTest, RowsAreUniqueCompleteAndTheirFlagsFit) {
  std::set<std::string> names;
  std::set<uint16_t> codes;
  for (const NetCommand& row : NetCommands) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second);
    EXPECT_TRUE(codes.insert(static_cast<uint16_t>(row.code)).second);
    EXPECT_EQ(FindNetCommand(static_cast<uint16_t>(row.code)), &row);
    EXPECT_TRUE(row.length >= 1 || row.length == kVariableLength);
    EXPECT_EQ(row.measure != nullptr, row.length == kVariableLength);
    const bool repair = row.code == Cmd::Repair;
    EXPECT_EQ(row.check == nullptr, repair);
    EXPECT_EQ(row.apply == nullptr, repair);
    EXPECT_TRUE(!repair || row.flags == 0);
    EXPECT_EQ(row.flags & ~(kCmdWhilePaused | kCmdServerOnly | kCmdLocalEffect), 0);
    // The server's own commands concern no team's machine alone.
    EXPECT_FALSE((row.flags & kCmdServerOnly) && (row.flags & kCmdLocalEffect));
    // Orders to the city and to people wait for the end of a pause.
    EXPECT_FALSE(row.owner != CommandOwner::Game && (row.flags & kCmdWhilePaused));
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kNetCommands));
  EXPECT_EQ(FindNetCommand(0), nullptr);
  EXPECT_EQ(FindNetCommand(0xFFFF), nullptr);
}

// Every fixed-length command is cut to exactly its words: the command behind it starts right after.
TEST_F(ExecutorTest, EveryFixedLengthCommandReadsExactlyItsLength) {
  for (const NetCommand& row : NetCommands) {
    if (row.length == kVariableLength || !row.apply) continue;
    SCOPED_TRACE(row.name);
    SetUpHeadlessGame(setup_);
    SyncCount = AllowedSyncCount;
    starts_.clear();
    std::vector<uint16_t> words{static_cast<uint16_t>(row.code)};
    words.resize(static_cast<size_t>(row.length), 1);
    Send(words);
    Send({kNewTeam, 0});
    DoCommands();
    ASSERT_FALSE(starts_.empty());
    // An AdvanceSync that allows a step ends the run: then the read index marks its end.
    int32_t end = starts_.size() > 1 ? starts_[1].at : NetInfo[kMergedStream].readPos;
    if (starts_.size() > 1) {
      EXPECT_EQ(starts_[1].code, kNewTeam);
    }
    EXPECT_EQ(end - starts_[0].at, row.length);
  }
}

// Once the game has ended and its level is released, the commands still waiting are read past:
// none of them runs against what is gone.
TEST_F(ExecutorTest, NothingRunsAgainstAReleasedLevel) {
  SetUpHeadlessGame(setup_);
  FreeMap();
  SyncCount = AllowedSyncCount;
  starts_.clear();
  for (const NetCommand& row : NetCommands) {
    if (row.length == kVariableLength || !row.apply || row.code == Cmd::AdvanceSync) continue;
    std::vector<uint16_t> words{static_cast<uint16_t>(row.code)};
    words.resize(static_cast<size_t>(row.length), 1);
    Send(words);
  }
  Send({kNewTeam, 0});
  DoCommands();
  EXPECT_FALSE(MergedCommandWaiting());
  ASSERT_FALSE(starts_.empty());
  EXPECT_EQ(starts_.back().code, kNewTeam);
}

struct VariableCase {
  const char* name;
  std::vector<uint16_t> words;
};

const VariableCase kVariableCases[] = {
    {"PlaceHouse", [] {
       std::vector<uint16_t> w{655, 1};
       w.resize(18, 7);
       return w;
     }()},
    {"Move", {552, 0xFFFF, 0xFFFF, 100, 200, 1, 5, 10, 6, 11, 0}},
    {"Flee", {553, 3, 9, 100, 200, 0, 0}},
    {"ReturnHome", {559, 5, 10, 0}},
    {"Wait", {551, 0}},
    {"AttackHouse", {550, 3, 9, 0x8000, 5, 10, 0}},
    {"Attack", {549, 4, 12, 5, 10, 6, 11, 7, 12, 0}},
    {"GroupTeam", {697, 1, 2, 3, 5, 10, 6, 11, 7, 12}},
    {"GroupTeamEmpty", {697, 1, 2, 0}},
    {"SendMessage", {652, 1, 1, 4, 'h' | ('i' << 8), '!'}},
};

void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

class VariableLengthTest : public ExecutorTest, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(VariableLengthTest, AVariableCommandReadsToItsOwnEnd) {
  const std::vector<uint16_t>& words = GetParam().words;
  Send(words);
  Send({kNewTeam, 0});
  DoCommands();
  ASSERT_EQ(starts_.size(), 2u);
  EXPECT_EQ(starts_[1].code, kNewTeam);
  EXPECT_EQ(starts_[1].at, static_cast<int32_t>(words.size()));
  EXPECT_FALSE(MergedCommandWaiting());
}

INSTANTIATE_TEST_SUITE_P(Commands, VariableLengthTest, ::testing::ValuesIn(kVariableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutorTest, AnUnknownCommandStopsTheGame) {
  for (uint16_t code : {557, 0, 522, 832, 852, 1000, 0xFFFF}) {
    SCOPED_TRACE(code);
    host::ResetExitState();
    ClearError();
    SetUpHeadlessGame(setup_);
    SyncCount = AllowedSyncCount;
    Send({code, 0, 0});
    EXPECT_EQ(testsupport::ExpectFatal([] { DoCommands(); }),
              "Error = Illegal command in network buffer\n");
  }
}

TEST_F(ExecutorTest, ACommandThatRunsPastItsEndStopsTheGameInsteadOfReadingOn) {
  // A person list without its closing 0.
  Send({552, 0xFFFF, 0xFFFF, 100, 200, 0, 5, 10});
  EXPECT_EQ(testsupport::ExpectFatal([] { DoCommands(); }),
            "Error = Illegal command in network buffer\n");
  // It is refused whole: no handler read a word of it.
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 1);
}

// Each kind of measure: a command cut short is refused before its handler reads a word of it.
TEST_F(ExecutorTest, EveryKindOfShortCommandIsRefusedWhole) {
  const std::vector<uint16_t> cases[] = {
      {523},                              // AdjustSpeed: fixed length, its speed missing
      {655, 1, 2, 3},                     // PlaceHouse: 17 words after the code
      {559, 5, 10, 6},                    // ReturnHome: a person list without its end
      {550, 1, 2, 0, 5},                  // AttackHouse: three words, then the list
      {697, 1, 2, 3, 5, 10},              // GroupTeam: three pairs announced, one sent
      {652, 1, 1, 9, 'a' | ('b' << 8)},   // SendMessage: the text stops before its NUL
  };
  for (const std::vector<uint16_t>& words : cases) {
    SCOPED_TRACE(words[0]);
    host::ResetExitState();
    ClearError();
    ResetNetInfo();
    int32_t speed = GameSpeed;
    Send(words);
    EXPECT_EQ(testsupport::ExpectFatal([] { DoCommands(); }),
              "Error = Illegal command in network buffer\n");
    EXPECT_EQ(NetInfo[kMergedStream].readPos, 1);
    EXPECT_EQ(GameSpeed, speed);
  }
}

TEST_F(ExecutorTest, NothingIsReadWhileAStepIsAllowed) {
  Send({kNewTeam, 0});
  AllowedSyncCount = SyncCount + 1;
  DoCommands();
  EXPECT_TRUE(starts_.empty());
}

void SendAdvanceSync(int32_t step, uint16_t check, uint32_t seed) {
  EngineTest::Send({833, static_cast<uint16_t>(step & 0xFFFF), static_cast<uint16_t>(step >> 16),
                    check, static_cast<uint16_t>(seed & 0xFFFF), static_cast<uint16_t>(seed >> 16)});
}

TEST_F(ExecutorTest, AnAdvanceSyncEndsTheRunOfCommands) {
  SendAdvanceSync(2, 0, 0x11112222);
  SendAdvanceSync(3, 0, 0x33334444);
  DoCommands();
  EXPECT_EQ(AllowedSyncCount, 2);
  EXPECT_EQ(NetInfo[kMergedStream].readPos, 6);
  EXPECT_EQ(RndSeed, 0x11112222u);
  EXPECT_EQ(SeedHistory[2], static_cast<int32_t>(kRndSeedStart));

  SyncStep(1);  // step 2, then the second one, then step 3
  EXPECT_EQ(SyncCount, 3);
  EXPECT_EQ(RndSeed, 0x33334444u);
}

TEST_F(ExecutorTest, AStepThatIsNotNewStillReseedsAndChecks) {
  AllowedSyncCount = SyncCount = 9;
  SeedHistory[4] = 0x0000ABCD;  // step 9 - 5
  fInSync = 1;
  SendAdvanceSync(9, 0x1234, 0xDEADBEEF);
  DoCommands();
  EXPECT_EQ(AllowedSyncCount, 9);
  EXPECT_EQ(fInSync, 0);
  EXPECT_EQ(RndSeed, 0xDEADBEEFu);
}

// A step beyond the furthest the clock can allow is damaged: nothing changes, and no step runs.
TEST_F(ExecutorTest, AStepBeyondWhatTheClockCanReachIsRefused) {
  AllowedSyncCount = SyncCount = 9;
  uint32_t seed = RndSeed.load();
  for (int32_t step : {9 + kMaxStepsAhead + 1, 0x7FFFFFFF}) {
    SCOPED_TRACE(step);
    SendAdvanceSync(step, 0, 0xDEADBEEF);
    DoCommands();
    EXPECT_EQ(AllowedSyncCount, 9);
    EXPECT_EQ(RndSeed.load(), seed);
  }
  SendAdvanceSync(9 + kMaxStepsAhead, 0, 0xDEADBEEF);  // the furthest still allowed
  DoCommands();
  EXPECT_EQ(AllowedSyncCount, 9 + kMaxStepsAhead);
}

struct CheckCase {
  int32_t history;  // this machine's seed for step S - 5
  uint16_t check;
  int32_t before;
  int32_t after;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << std::hex << "history " << c.history << " check " << c.check;
}

class SyncCheckTest : public ExecutorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SyncCheckTest, TheCheckComparesOnlyWhenBothSidesHaveASeed) {
  const CheckCase& c = GetParam();
  AllowedSyncCount = SyncCount = 19;
  SeedHistory[(20 - 5) & 15] = c.history;
  fInSync = c.before;
  SendAdvanceSync(20, c.check, 5);
  DoCommands();
  EXPECT_EQ(fInSync, c.after);
}

INSTANTIATE_TEST_SUITE_P(Checks, SyncCheckTest,
                         ::testing::Values(CheckCase{0x7001234, 0x1234, 0, 1},  // low bits match
                                           CheckCase{0x1234, 0x1235, 1, 0},
                                           CheckCase{0x1234, 0, 0, 0},
                                           CheckCase{0, 0x1234, 1, 1},
                                           CheckCase{0x50000, 0x1234, 1, 1}));  // low half 0

TEST_F(ExecutorTest, ATeamWordOutsideTheTeamsChangesNothing) {
  for (uint16_t code : {834, 835, 836, 837, 838, 840, 850}) Send({code, 5});
  Send({848, 200, 4});
  Send({kNewTeam, 0});
  NetInfoRecord before[kNetStreams];
  std::memcpy(before, NetInfo, sizeof before);
  DoCommands();
  EXPECT_EQ(starts_.back().code, kNewTeam);
  EXPECT_EQ(NetInfo[MyTeam].writePos, before[MyTeam].writePos);  // no pull-out was issued
  for (int32_t t = 0; t < kNetStreams; ++t) {
    EXPECT_EQ(NetInfo[t].killTime, 0);
    EXPECT_EQ(NetInfo[t].ready, 0);
    EXPECT_EQ(NetInfo[t].node, before[t].node);
  }
  EXPECT_EQ(NewServer, -1);
}

TEST_F(ExecutorTest, PersonsAreNamedBySharedSlotAndId) {
  OppnAtSlot(3)->id = 77;
  OppnAtSlot(3)->htk = 5;
  OppnAtSlot(500)->id = 32800;  // a local object
  EXPECT_EQ(CommandOppn(3, 77), OppnAtSlot(3));
  EXPECT_EQ(CommandLiveOppn(3, 77), OppnAtSlot(3));
  EXPECT_EQ(CommandOppn(3, 78), nullptr);
  EXPECT_EQ(CommandOppn(4, 0), nullptr);  // a free slot carries id 0
  EXPECT_EQ(CommandOppn(500, 32800), nullptr);
  EXPECT_EQ(CommandOppn(0xFFFF, 77), nullptr);
  OppnAtSlot(3)->htk = 0;
  EXPECT_EQ(CommandOppn(3, 77), OppnAtSlot(3));
  EXPECT_EQ(CommandLiveOppn(3, 77), nullptr);
}

TEST_F(ExecutorTest, HousesAreNamedBySlotAndIdAndADyingOneOnlyMatches) {
  HouseSlot(319)->id = 12;
  HouseSlot(319)->state = 5;
  EXPECT_EQ(CommandStandingHouse(319, 12), HouseSlot(319));
  HouseSlot(319)->state = 6;
  EXPECT_EQ(CommandHouse(319, 12), HouseSlot(319));
  EXPECT_EQ(CommandStandingHouse(319, 12), nullptr);
  EXPECT_EQ(CommandHouse(319, 13), nullptr);
  EXPECT_EQ(CommandHouse(320, 12), nullptr);
  EXPECT_EQ(CommandHouse(0, 0), nullptr);
}

}  // namespace
