/*
 * Drives the step clock by hand and checks which game steps it allows. A manual tick may raise
 * TimerSyncCount and append a six-word AdvanceSync to the merged stream; SyncStep then executes
 * the waiting commands, which raise AllowedSyncCount, and runs the steps allowed so far. A test
 * therefore ticks first and steps afterwards. The first step needs no command, so tests take it
 * with one SyncStep before they look at the clock. StepObservers lets them record commands,
 * housekeeping events and sub-steps as they happen.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "game/command_streams_internal.h"
#include "game/control_commands.h"
#include "game/manual_clock.h"
#include "game/step_clock.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/timer.h"
#include "screens/game_flow.h"
#include "screens/menus.h"
#include "tests/game/engine_fixture.h"

namespace {

using StepClockTest = EngineTest;

constexpr uint16_t kAdvanceSync = 833;
constexpr uint16_t kNewTeam = 851;

TEST_F(StepClockTest, TheFirstStepIsFreeAndEveryThreeTicksAllowOneMore) {
  SyncStep(1);
  EXPECT_EQ(SyncCount, 1);  // before any AdvanceSync
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);

  // The first tick in which the clock may advance writes AdvanceSync 2.
  RunManualClockTick();
  EXPECT_EQ(TimerSyncCount, 2);
  std::vector<uint16_t> words = MergedFrom(0);
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0], kAdvanceSync);
  // Words 1 and 2 are the low and high half of the step number.
  EXPECT_EQ(words[1], 2);
  EXPECT_EQ(words[2], 0);
  SyncStep(1);
  EXPECT_EQ(SyncCount, 2);

  // For step 3, two ticks leave SyncCount at 2 and the third one lets it reach 3. The same
  // three-tick pattern repeats up to step 12.
  for (int32_t step = 3; step <= 12; ++step) {
    RunManualClockTicks(2);
    SyncStep(1);
    EXPECT_EQ(SyncCount, step - 1) << "two ticks allow nothing";
    RunManualClockTick();
    SyncStep(1);
    EXPECT_EQ(SyncCount, step);
    EXPECT_EQ(AllowedSyncCount, step);
  }
  // Steps 2 to 12 took 11 commands of six words; step 1 took none.
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 11 * 6);
}

TEST_F(StepClockTest, AdvanceSyncCarriesTheStepTheSeedAndTheCheckOfFiveStepsBack) {
  // Let the world draw from the synchronised generator, so that every step has its own seed.
  StepObservers.housekeeping = [](int32_t) { SyncRandom(1000); };
  std::map<int32_t, uint32_t> seedWhenAllowed;
  StepObservers.command = [&](uint16_t code) {
    // The observer sees the command before it raises AllowedSyncCount, so the step being allowed
    // is one higher.
    if (code == kAdvanceSync) seedWhenAllowed[AllowedSyncCount + 1] = RndSeed;
  };

  SyncStep(1);
  for (int32_t frame = 0; frame < 30; ++frame) {
    int32_t at = NetInfo[kMergedStream].writePos;
    // Ticks run no game step, so the seed read here is still the one the clock puts into words 4
    // and 5.
    uint32_t seedNow = RndSeed;
    RunManualClockTicks(3);
    std::vector<uint16_t> w = MergedFrom(at);
    ASSERT_EQ(w.size(), 6u);
    int32_t t = TimerSyncCount;
    EXPECT_EQ(w[0], kAdvanceSync);
    EXPECT_EQ(w[1] | (w[2] << 16), t);
    EXPECT_EQ(w[4] | (static_cast<uint32_t>(w[5]) << 16), seedNow);
    // Step 1 is free and has no recorded seed, so the first check that can be compared is the one
    // in AdvanceSync 7, for step 2. Only the low 16 bits of the seed fit into the check word.
    if (t - 5 >= 2) {
      // The server has executed step t - 5: the check is the seed it had when allowed it.
      ASSERT_TRUE(seedWhenAllowed.count(t - 5));
      EXPECT_EQ(w[3], seedWhenAllowed[t - 5] & 0xFFFF) << "step " << t;
    }
    SyncStep(1);
    EXPECT_EQ(fInSync, 1);
  }
}

TEST_F(StepClockTest, CommandsWrittenBetweenStepsRunBetweenTheSameSteps) {
  std::vector<std::pair<int32_t, uint16_t>> ran;
  // Keeps SyncCount with each command: a pair with 2 ran after step 2 and before step 3.
  StepObservers.command = [&](uint16_t code) { ran.push_back({SyncCount.load(), code}); };
  SyncStep(1);
  RunManualClockTicks(3);
  SyncStep(1);
  Send({kNewTeam, 1});  // after step 2
  RunManualClockTicks(3);
  SyncStep(1);
  // The first entry is the AdvanceSync that allowed step 2. The team command was written before
  // the next tick, so it comes ahead of the second AdvanceSync.
  ASSERT_EQ(ran.size(), 3u);
  EXPECT_EQ(ran[1], std::make_pair(2, kNewTeam));
  EXPECT_EQ(ran[2], std::make_pair(2, kAdvanceSync));
  EXPECT_EQ(SyncCount, 3);
}

// The two results are separate because a clock can stand still without ClockHold: pause, menu,
// missing players and a machine that is not the server stop it, but only a lag or a backlog sets
// the hold.
struct HoldCase {
  const char* name;
  void (*arrange)();
  bool holds;    // ClockHold is set
  bool advances; // the clock still advances
};

// The last four rows come in pairs on either side of a limit. A lag of 100 steps still passes and
// 101 holds; each command sent is two words, so 902 of them make 1804 words and pass, while 903
// make 1806 and hold.
const HoldCase kHoldCases[] = {
    {"running", [] {}, false, true},
    {"paused", [] { GamePaused = 1; }, false, false},
    {"menu", [] { MenuPause = 1; }, false, false},
    {"not all ready", [] { AllReady = 0; }, false, false},
    {"not the server", [] { LocalNode = 1; }, false, false},
    {"100 steps behind", [] { TimerSyncCount = SyncCount + 100; }, false, true},
    {"101 steps behind", [] { TimerSyncCount = SyncCount + 101; }, true, false},
    {"backlog of 1804 words", [] { for (int i = 0; i < 902; ++i) EngineTest::Send({kNewTeam, 1}); },
     false, true},
    {"backlog of 1806 words", [] { for (int i = 0; i < 903; ++i) EngineTest::Send({kNewTeam, 1}); },
     true, false},
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class HoldTest : public EngineTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, TheClockAdvancesOnlyWhenNothingHoldsIt) {
  SyncStep(1);
  // Arranged after the free step, because the lag rows count from the current SyncCount and a
  // SyncStep would execute the backlog.
  GetParam().arrange();
  // Read after arrange, which may itself have moved the clock or filled the stream.
  int32_t clock = TimerSyncCount;
  int32_t written = NetInfo[kMergedStream].writePos;

  // One tick is enough, since the first tick of a game may already advance the clock.
  RunManualClockTick();
  EXPECT_EQ(ClockHold != 0, GetParam().holds);
  if (GetParam().advances) {
    EXPECT_EQ(TimerSyncCount, clock + 1);
    EXPECT_EQ(NetInfo[kMergedStream].writePos, written + 6);
  } else {
    EXPECT_EQ(TimerSyncCount, clock);
    EXPECT_EQ(NetInfo[kMergedStream].writePos, written);
    EXPECT_EQ(LastBroadcastSync, TimerSyncCount);  // the tick still broadcasts
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, HoldTest, ::testing::ValuesIn(kHoldCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in a name, so
                           // "100 steps behind" becomes "100_steps_behind".
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST_F(StepClockTest, AHoldEndsWithTheNextGameStepAndThePauseLetsAllowedStepsFinish) {
  SyncStep(1);
  TimerSyncCount = SyncCount + 101;
  RunManualClockTick();
  EXPECT_EQ(ClockHold, 1);
  // The hold is cleared by the game step, not by a tick.
  SyncStep(1);
  EXPECT_EQ(ClockHold, 0);

  // Steps already allowed still run under the pause, and commands are still executed.
  TimerSyncCount = 1;
  // Three steps are allowed but not yet run, and the single SyncStep below has to run all of them.
  AllowedSyncCount = SyncCount + 3;
  GamePaused = 1;
  Send({kNewTeam, 1});
  SyncStep(1);
  EXPECT_EQ(SyncCount, AllowedSyncCount);
  EXPECT_FALSE(MergedCommandWaiting());
}

TEST_F(StepClockTest, ATickWhileACommandIsHalfWrittenAdvancesAndTheCommandFollowsWhole) {
  SyncStep(1);
  PutCommandWord(kNewTeam);
  // The first tick allows step 2 and the next three allow step 3, which gives the two commands of
  // six words counted below.
  RunManualClockTicks(4);  // the half-written command waits in the outbox; the ticks go on
  EXPECT_EQ(TimerSyncCount, 3);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 2 * 6);

  PutCommandWord(1);
  // Only now does the command enter the merged stream, behind both AdvanceSyncs, so it starts at
  // word 12.
  SendCommands();
  const std::vector<uint16_t> merged = MergedFrom(0);
  ASSERT_EQ(merged.size(), 2u * 6u + 2u);
  EXPECT_EQ(merged[6], static_cast<uint16_t>(Cmd::AdvanceSync));
  EXPECT_EQ(merged[12], kNewTeam);
  EXPECT_EQ(merged[13], 1);
}

// The tick must give up when it cannot get the lock. The writer lets go only after the tick has
// returned, so a tick that waited would hang the test.
TEST_F(StepClockTest, ATickWhileAnotherWriterHoldsTheMergedStreamWritesNothing) {
  SyncStep(1);
  std::atomic<bool> held{false}, release{false};
  std::thread writer([&] {
    std::lock_guard lock(MergedStreamLock());
    held = true;
    while (!release) std::this_thread::yield();
  });
  while (!held) std::this_thread::yield();
  RunManualClockTick();
  EXPECT_EQ(TimerSyncCount, 1);
  EXPECT_EQ(NetInfo[kMergedStream].writePos, 0);
  release = true;
  writer.join();
  // The missed advance is made up by the very next tick and does not cost another three.
  RunManualClockTick();
  EXPECT_EQ(TimerSyncCount, 2);
}

TEST_F(StepClockTest, ATickThatFindsThePreviousOneRunningIsCountedAndDropped) {
  SyncStep(1);
  // Stands for a tick that is still running. The dropped tick must leave the depth at 1, or the
  // running one would end with a wrong count.
  NetTickDepth = 1;
  RunManualClockTick();
  EXPECT_EQ(NetInfo[kMergedStream].skippedTicks, 1);
  EXPECT_EQ(TimerSyncCount, 1);
  EXPECT_EQ(NetTickDepth, 1);
}

TEST_F(StepClockTest, NoClockWithoutARunningGameOrWhileStopped) {
  SyncStep(1);
  fGameActive = 0;
  RunManualClockTicks(6);
  EXPECT_EQ(TimerSyncCount, 1);
  fGameActive = 1;
  fStopClock = 1;
  RunManualClockTicks(6);
  EXPECT_EQ(TimerSyncCount, 1);
  EXPECT_EQ(InternalClock, 6);
}

class GameSpeedTest : public EngineTest, public ::testing::WithParamInterface<int32_t> {};

// At speed 0 the steps still count, but no sub-step runs and no time passes. Twenty sub-steps make
// a day: speed 3 gives 30 sub-steps and day 1, speed 64 gives 640 and day 32.
TEST_P(GameSpeedTest, EachStepRunsGameSpeedSubSteps) {
  const int32_t speed = GetParam();
  GameSpeed = speed;
  std::vector<int32_t> lastSubStep;
  StepObservers.subStepEnd = [&] { lastSubStep.push_back(LastSubStep); };

  SyncStep(1);
  for (int32_t i = 0; i < 9; ++i) {
    RunManualClockTicks(3);
    SyncStep(1);
  }
  EXPECT_EQ(SyncCount, 10);
  EXPECT_EQ(LoopCounter, 10 * speed);
  EXPECT_EQ(GameTime, 10 * speed / 20);
  ASSERT_EQ(lastSubStep.size(), static_cast<size_t>(10 * speed));
  // LastSubStep is 1 only in the closing sub-step of a step, for speed 3 at k = 2, 5, 8 and so on.
  // At speed 0 the vector is empty, so the remainder is never taken by zero.
  for (size_t k = 0; k < lastSubStep.size(); ++k)
    EXPECT_EQ(lastSubStep[k], (k + 1) % static_cast<size_t>(speed) == 0 ? 1 : 0) << k;
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeedTest, ::testing::Values(0, 1, 3, 4, 64));

TEST_F(StepClockTest, TheFirstDayRunsNineteenEventsAndEveryLaterDayTwenty) {
  std::map<int32_t, std::vector<int32_t>> eventsByDay;
  // Events are filed under the day on which they run. The loop below goes on until day 3 begins,
  // so that days 0 to 2 are complete.
  StepObservers.housekeeping = [&](int32_t e) { eventsByDay[GameTime].push_back(e); };
  SyncStep(1);
  while (GameTime < 3) {
    RunManualClockTicks(3);
    SyncStep(1);
  }
  std::vector<int32_t> firstDay, fullDay;
  for (int32_t e = 0; e < 20; ++e) {
    // The first day lacks event 19, the last of the twenty.
    if (e < 19) firstDay.push_back(e);
    fullDay.push_back(e);
  }
  EXPECT_EQ(eventsByDay[0], firstDay);
  EXPECT_EQ(eventsByDay[1], fullDay);
  EXPECT_EQ(eventsByDay[2], fullDay);
}

// The argument 1 forces the step through the wait; 0 does not.
TEST_F(StepClockTest, PauseWaitStopsOnlyTheUnforcedGameStep) {
  fPauseWait = 1;
  SyncStep(0);
  EXPECT_EQ(SyncCount, 0);
  SyncStep(1);
  EXPECT_EQ(SyncCount, 1);
}

TEST_F(StepClockTest, APulledOutTeamsNodeIsKilledOnceItsTimeHasPassed) {
  SyncStep(1);
  NetInfo[2].killTime = 5;
  // At clock 5 the kill time is reached but not passed, so nothing happens until 6.
  InternalClock = 5;
  SyncStep(1);
  EXPECT_EQ(NetInfo[2].killTime, 5);
  InternalClock = 6;
  int32_t at = NetInfo[kMergedStream].writePos;
  SyncStep(1);
  EXPECT_EQ(MergedFrom(at), (std::vector<uint16_t>{836, 2}));
  // Clearing the time keeps the kill from being written again at the next step.
  EXPECT_EQ(NetInfo[2].killTime, 0);
}

// The timer thread appends step-clock commands while the main thread writes and executes its own:
// every command arrives whole and in one piece.
TEST_F(StepClockTest, AppendsOfTheTimerAndTheMainThreadNeverInterleave) {
  std::atomic<int32_t> newTeams{0}, advances{0};
  StepObservers.command = [&](uint16_t code) {
    if (code == kNewTeam) ++newTeams;
    if (code == kAdvanceSync) ++advances;
  };
  std::atomic<bool> stop{false};
  std::thread timer([&] {
    while (!stop) RunManualClockTick();
  });
  constexpr int32_t kCommands = 4000;
  for (int32_t i = 0; i < kCommands; ++i) {
    Send({kNewTeam, static_cast<uint16_t>(i)});
    // Stepping on every fourth command makes the main thread execute the stream while the timer is
    // still appending to it.
    if (i % 4 == 0) SyncStep(1);
  }
  stop = true;
  timer.join();
  // With the timer joined, this last step executes whatever is left, and only then can the totals
  // and the two stream positions agree.
  SyncStep(1);
  EXPECT_EQ(newTeams, kCommands);
  // The clock starts at 1 and every AdvanceSync raises it by one, hence the difference.
  EXPECT_EQ(advances, TimerSyncCount - 1);
  EXPECT_EQ(SyncCount, AllowedSyncCount);
  EXPECT_EQ(NetInfo[kMergedStream].readPos, NetInfo[kMergedStream].writePos);
}

}  // namespace
