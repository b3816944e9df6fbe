#include <gtest/gtest.h>

#include "world/team_data.h"
#include "app/headless_runner.h"
#include "game/step_clock.h"
#include "tests/support/game_folder.h"

void PrintTo(const ExecutedCommand& c, std::ostream* os) {
  *os << "{step " << c.step << ", " << c.code << ", {";
  for (uint16_t w : c.words) *os << " " << w;
  *os << " }, written " << c.written << "}";
}
void PrintTo(const DayHash& d, std::ostream* os) { *os << "{day " << d.day << ", " << std::hex << d.hash << "}"; }

namespace {

class HeadlessRunnerTest : public testsupport::GameFolderTest {};

std::vector<ScriptedCommand> Script() {
  return {
      {5, {523, 2}},                          // AdjustSpeed 2
      {30, {848, 2, 4}},                      // another team's game ends
      {40, {652, 1, 1, 3, 'o' | ('k' << 8), 0}},  // a chat line
      {50, {834, 2}},                         // a pull-out
      {70, {523, 1}},
      {90, {526}},                            // pause and go on at once
      {90, {526}},
  };
}

TEST_F(HeadlessRunnerTest, TheSameScriptGivesTheSameHashTrace) {
  std::vector<DayHash> first, second;
  std::vector<ExecutedCommand> firstLog;
  {
    HeadlessRunner runner;
    runner.Script(Script());
    ASSERT_TRUE(runner.RunSteps(300));
    first = runner.DayHashes();
    firstLog = runner.CommandLog();
  }
  {
    HeadlessRunner runner;
    runner.Script(Script());
    ASSERT_TRUE(runner.RunSteps(300));
    second = runner.DayHashes();
    EXPECT_EQ(runner.CommandLog(), firstLog);
  }
  ASSERT_GE(first.size(), 15u);
  EXPECT_EQ(first, second);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(first[i].day, first[i - 1].day + 1);
}

// Each logged command has the words it ran with; a scripted one also the step it was written at,
// and those the game wrote itself (the pull-out's confirmation and end) are told apart.
TEST_F(HeadlessRunnerTest, ScriptedCommandsRunAfterTheirStepAndAreLogged) {
  HeadlessRunner runner;
  runner.Script(Script());
  ASSERT_TRUE(runner.RunSteps(100));
  std::vector<ExecutedCommand> scripted;
  for (const ExecutedCommand& c : runner.CommandLog())
    if (c.code != 833) scripted.push_back(c);
  // The pull-out's confirmation is issued while it runs and so comes behind the next step's
  // AdvanceSync; the node is killed once 30 ticks (10 steps) have passed.
  const uint16_t ok = 'o' | ('k' << 8);
  EXPECT_EQ(scripted, (std::vector<ExecutedCommand>{{5, 523, {2}, 5},
                                                    {30, 848, {2, 4}, 30},
                                                    {40, 652, {1, 1, 3, ok, 0}, 40},
                                                    {50, 834, {2}, 50},
                                                    {51, 835, {2}},
                                                    {62, 836, {2}},
                                                    {70, 523, {1}, 70},
                                                    {90, 526, {}, 90},
                                                    {90, 526, {}, 90}}));
}

TEST_F(HeadlessRunnerTest, ADifferentScriptShowsWhereTheStatesPartCompany) {
  StateSnapshot with, without;
  std::vector<DayHash> withHashes, withoutHashes;
  {
    HeadlessRunner runner;
    runner.Script({{30, {848, 2, 4}}});
    runner.RunSteps(100);
    with = TakeStateSnapshot();
    withHashes = runner.DayHashes();
  }
  {
    HeadlessRunner runner;
    runner.RunSteps(100);
    without = TakeStateSnapshot();
    withoutHashes = runner.DayHashes();
  }
  ASSERT_EQ(withHashes.size(), withoutHashes.size());
  EXPECT_EQ(withHashes[0], withoutHashes[0]);  // day 0 ends before step 30
  EXPECT_NE(withHashes.back(), withoutHashes.back());
  EXPECT_EQ(DiffSnapshots(without, with), "team[2].flags: 0x0 -> 0x2\n");
}

TEST_F(HeadlessRunnerTest, AGameThatStandsStillIsReportedInsteadOfWaitedFor) {
  HeadlessRunner runner;
  runner.Script({{10, {526}}});
  EXPECT_FALSE(runner.RunSteps(50));
  EXPECT_EQ(SyncCount, 11);
}

}  // namespace
