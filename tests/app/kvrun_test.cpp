// The kvrun program as it is run from the command line: its refusals of bad input, its reports
// and their determinism, the record and its replay, the ends of a run, the fatal report, and the
// snapshots with their comparison.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "platform/balance.h"
#include "tests/city/level_fixture.h"
#include "tests/support/run_program.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace {

using testsupport::ProgramRun;

// Runs the kvrun program from outside and judges it by exit code, standard output and standard
// error. The helpers split a report into its day part and its last line, because the day part must
// repeat exactly while the summary holds speed and memory figures. KvrunTest adds the call that
// starts the program and one that writes a command file for it. Several tests compare runs: the
// same input must give the same days, and a fed command must change them. Exit code 2 stands for
// refused input, 1 for a run that failed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The day lines of a report: everything before the summary.
std::vector<std::string> DayLines(const ProgramRun& run) {
  // Only a last line that starts with "summary: " is dropped, so a run that broke off keeps all
  // its lines. In the teams report the team lines stay in as well.
  std::vector<std::string> lines = Lines(run.output);
  if (!lines.empty() && lines.back().rfind("summary: ", 0) == 0) lines.pop_back();
  return lines;
}

// The last line whatever it is, and empty when nothing was printed, so a failed run fails the
// search for text instead of reading from an empty list.
std::string Summary(const ProgramRun& run) {
  std::vector<std::string> lines = Lines(run.output);
  return lines.empty() ? "" : lines.back();
}

class KvrunTest : public citytest::LevelTest {
 protected:
  // Runs kvrun on the default game folder, or on `gameFolder`.
  ProgramRun Kvrun(std::vector<std::string> args) const {
    args.insert(args.begin(), std::string(KV_BIN_DIR) + "/kvrun");
    return testsupport::RunProgram(args, {}, "", 300, true);
  }
  std::string File(const std::string& name, const std::string& text) const {
    WriteText(name, text);
    return Native(name);
  }
};

TEST_F(KvrunTest, BadCommandLinesGiveTheUsageAndRunNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Several values sit just past a limit: speed 0 and 65 around 1-64, difficulty 3 above 0-2, and
  // the seed 0x100000000, which is 2 to the power 32 and needs a 33rd bit. Days count from 0, so a
  // run of 5 days ends with day 4 and a snapshot at 5 comes too late.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--level"}, "--level needs a value"},
      {{"--days", "3", "--seed"}, "--seed needs a value"},
      {{"--level", "34"}, "--level 34 is not a level with a map"},
      {{"--level", "-1"}, "--level -1 is not a level with a map"},
      {{"--level", "one"}, "--level one: not a number"},
      {{"--days", "0"}, "--days 0 is below 1"},
      {{"--steps", "-5"}, "--steps -5 is below 1"},
      {{"--speed", "0"}, "--speed 0 is outside 1-64"},
      {{"--speed", "65"}, "--speed 65 is outside 1-64"},
      {{"--difficulty", "3"}, "--difficulty 3 is outside 0-2"},
      {{"--my-team", "0"}, "--my-team 0 is not a gang"},
      {{"--seed", "0x100000000"}, "is not a 32-bit seed"},
      {{"--demo", "--level", "2"}, "--level and --demo exclude each other"},
      {{"--days", "2", "--steps", "40"}, "--days and --steps exclude each other"},
      {{"--report", "hours"}, "--report is days, teams or json"},
      {{"--snapshot-at", "2"}, "--snapshot-at and --snapshot go together"},
      {{"--days", "5", "--snapshot-at", "5", "--snapshot", "x"}, "past the run's last day (4)"},
      {{"--diff", "a"}, "--diff takes two files"},
      {{"--days", "2", "--diff", "a", "b"}, "--diff takes two files"},
      {{"level", "2"}, "unexpected argument \"level\""},
      {{"--game-folder", "/nonexistent/kestrav"}, "no game folder"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const ProgramRun run = Kvrun(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("usage: kvrun"), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
  }
}

TEST_F(KvrunTest, ACommandFileLineThatDoesNotReadIsNamedWithItsNumber) {
  struct Case {
    std::string text;
    std::string error;  // after the file's name
  };
  const Case cases[] = {
      {"# moves\n10 523 2\n12 552 x 3\n", ":3: \"x\" is not a word (0-65535): 12 552 x 3"},
      {"40\n", ":1: a step without a command: 40"},
      {"\n5 523 70000\n", ":2: \"70000\" is not a word (0-65535): 5 523 70000"},
      {"-1 523 1\n", ":1: \"-1\" is not a step: -1 523 1"},
      {"5 0x20g 1\n", ":1: \"0x20g\" is not a word (0-65535): 5 0x20g 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = File("commands.txt", c.text);
    const ProgramRun run = Kvrun({"--level", "1", "--days", "2", "--commands", path});
    EXPECT_EQ(run.exitCode, 2);
    // Path and message are searched as one string, so the line number must follow the file's name
    // directly.
    EXPECT_NE(run.errors.find(path + c.error), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
  }
  const ProgramRun missing = Kvrun({"--commands", Native("none.txt")});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.errors.find("cannot read"), std::string::npos) << missing.errors;
}

TEST_F(KvrunTest, TheDemoPrintsTheSameDaysTwice) {
  const ProgramRun first = Kvrun({"--demo", "--days", "30", "--report", "days"});
  const ProgramRun second = Kvrun({"--demo", "--days", "30", "--report", "days"});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  const std::vector<std::string> days = DayLines(first);
  ASSERT_EQ(days.size(), 30u);
  for (size_t d = 0; d < days.size(); ++d) {
    // "day hash": the day, then the hash in sixteen hex digits.
    EXPECT_EQ(days[d].rfind(std::to_string(d) + " ", 0), 0u) << days[d];
    // 17 is the space and the 16 digits: the line of day 7 has 18 characters, that of day 12 has
    // 19.
    EXPECT_EQ(days[d].size(), std::to_string(d).size() + 17) << days[d];
  }
  // The summaries stay out of the comparison, because steps per second and peak memory differ from
  // run to run.
  EXPECT_EQ(DayLines(second), days);
  EXPECT_NE(days.front(), days.back());
  EXPECT_NE(Summary(first).find("30 days"), std::string::npos) << Summary(first);
  EXPECT_NE(Summary(first).find("end: the days ran out"), std::string::npos) << Summary(first);
  EXPECT_NE(Summary(first).find(" steps/s, peak RSS "), std::string::npos) << Summary(first);
}

// The record holds the fed commands at the step they were written and the game's own (the
// pull-out's confirmation and the node's end) as comments; fed again, it gives the same days.
TEST_F(KvrunTest, AReplayOfTheRecordGivesTheSameHashes) {
  // Each line is a step, a command number and its words. The record has to write the hex word 0x2
  // back as 2 and put the command's name where the note on the pull-out stood.
  const std::string commands = File("commands.txt",
                                    "5 834 2      # a pull-out\n"
                                    "10 523 0x2\n"
                                    "24 848 3 4\n"
                                    "30 523 1\n");
  const std::string record = Native("record.txt");
  const ProgramRun fed = Kvrun({"--level", "1", "--days", "6", "--report", "days", "--commands",
                                commands, "--record", record});
  ASSERT_EQ(fed.exitCode, 0) << fed.errors;

  std::vector<std::string> replayed, comments;
  for (const std::string& line : Lines(ReadText("record.txt"))) {
    // The heading is skipped; of the rest, lines starting with # are the game's own commands. As
    // comments they are passed over when the record is fed again, and the game gives them itself,
    // so they do not run twice.
    if (line.rfind("# kvrun ", 0) == 0) continue;
    (line.rfind("#", 0) == 0 ? comments : replayed).push_back(line);
  }
  EXPECT_EQ(replayed, (std::vector<std::string>{"5 834 2  # ReqPullout", "10 523 2  # AdjustSpeed",
                                                "24 848 3 4  # EndGameForPlayer",
                                                "30 523 1  # AdjustSpeed"}));
  // The searches below leave open the step these two fell on and fix only the command, its word
  // and its name.
  ASSERT_EQ(comments.size(), 2u);
  EXPECT_NE(comments[0].find(" 835 2  ConfirmPullout"), std::string::npos) << comments[0];
  EXPECT_NE(comments[1].find(" 836 2  KillNode"), std::string::npos) << comments[1];

  const ProgramRun replay =
      Kvrun({"--level", "1", "--days", "6", "--report", "days", "--commands", record});
  ASSERT_EQ(replay.exitCode, 0) << replay.errors;
  ASSERT_EQ(DayLines(fed).size(), 6u);
  EXPECT_EQ(DayLines(replay), DayLines(fed));
  // A run without commands has to differ, or the equality above would hold even if commands had no
  // effect.
  const ProgramRun unfed = Kvrun({"--level", "1", "--days", "6", "--report", "days"});
  EXPECT_NE(DayLines(unfed), DayLines(fed));
}

TEST_F(KvrunTest, TheTeamsReportShowsTheSetUpAndAMoveChangesTheDaysFromItsOwn) {
  // The level as the set-up leaves it, and the first worker of the player's gang.
  std::array<int32_t, kCharTypeCount> people{};
  int32_t cash = 0;
  OPPN* worker = nullptr;
  {
    HeadlessRunner runner({.level = 1});
    cash = TeamData[1].cash;
    // The walk starts behind the list's head and stops at the node with no successor, so neither
    // end node is counted as a person.
    for (OPPN* p = OppnList->nextchar.get(); p && p->nextchar; p = p->nextchar.get())
      if (p->teamno == 1) {
        ++people[static_cast<size_t>(p->oppntype)];
        if (!worker && p->oppntype == kCharWorker) worker = p;
      }
    ASSERT_NE(worker, nullptr);
  }
  std::string persons;
  // Kinds are listed by type number and those with nobody are left out, the form the report's line
  // must match.
  for (size_t type = 0; type < people.size(); ++type)
    if (people[type]) persons += std::string(" ") + CHARACTERS[type].name + " " + std::to_string(people[type]);

  const ProgramRun teams = Kvrun({"--level", "1", "--days", "10", "--report", "teams"});
  ASSERT_EQ(teams.exitCode, 0) << teams.errors;
  const std::vector<std::string> lines = DayLines(teams);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("0 ", 0), 0u);
  EXPECT_EQ(lines[1].rfind("  Council: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "  Green: cash " + std::to_string(cash) +
                          "; houses site 0 stalled 0 built 0 complete 1 grounds 0 upgrade 0 dying 0;"
                          " estates 1; persons" + persons);

  // The same days as JSON objects.
  const ProgramRun json = Kvrun({"--level", "1", "--days", "2", "--report", "json"});
  ASSERT_EQ(json.exitCode, 0) << json.errors;
  const std::vector<std::string> objects = Lines(json.output);
  ASSERT_EQ(objects.size(), 3u);
  // substr(2) cuts "0 " off the day line and leaves the hash, so both report forms must agree on
  // day 0 although one run is 10 days long and the other 2.
  EXPECT_EQ(objects[0].rfind("{\"day\":0,\"hash\":\"" + lines[0].substr(2) + "\",\"teams\":[", 0), 0u)
      << objects[0];
  EXPECT_NE(objects[0].find("{\"team\":1,\"name\":\"Green\",\"cash\":" + std::to_string(cash) + ","),
            std::string::npos) << objects[0];
  EXPECT_EQ(objects[2].rfind("{\"summary\":{\"steps\":", 0), 0u) << objects[2];

  // A move written at step 50 runs on day 2: the days before keep their hashes, the rest change.
  const std::string words = "552 65535 0 " + std::to_string(worker->xpos + 64) + " " +
                            std::to_string(worker->ypos) + " 0 " + std::to_string(worker->id) + " " +
                            std::to_string(OppnSlot(worker)) + " 0\n";
  const ProgramRun idle = Kvrun({"--level", "1", "--days", "10", "--report", "days"});
  const ProgramRun moved = Kvrun({"--level", "1", "--days", "10", "--report", "days", "--commands",
                                  File("move.txt", "50 " + words)});
  ASSERT_EQ(moved.exitCode, 0) << moved.errors;
  const std::vector<std::string> before = DayLines(idle), after = DayLines(moved);
  ASSERT_EQ(before.size(), 10u);
  ASSERT_EQ(after.size(), 10u);
  for (size_t d = 0; d < before.size(); ++d) {
    if (d < 2) {
      EXPECT_EQ(after[d], before[d]) << "day " << d;
    } else {
      EXPECT_NE(after[d], before[d]) << "day " << d;
    }
  }
}

TEST_F(KvrunTest, TheSummaryNamesTheRunsEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string commands;
    std::string end;
  };
  // 848 takes a team and a reason, so "10 848 1 8" ends the game of team 1 at step 10 for reason
  // 8. Team 1 is the player's, which ends the run; for team 2 or the refused team 7 it goes on to
  // its last day. A paused game has to be noticed, since its days no longer pass and the count
  // asked for would not be reached.
  const Case cases[] = {
      {"steps", {"--steps", "45"}, "", "45 steps, 2 days, "},
      {"the player's game over", {"--days", "5"}, "10 848 1 8\n", "end: the game ended for team 1 (reason 8)"},
      {"another gang's game over", {"--days", "2"}, "10 848 2 8\n", "end: the days ran out"},
      {"a refused command", {"--days", "2"}, "10 848 7 8\n", "end: the days ran out"},
      {"paused", {"--days", "5"}, "10 526\n", "end: the game stood still"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--level", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.commands.empty()) {
      args.push_back("--commands");
      args.push_back(File("commands.txt", c.commands));
    }
    const ProgramRun run = Kvrun(args);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Without --report there are no day lines, so the summary is the first text in the output.
    EXPECT_EQ(run.output.rfind("summary: ", 0), 0u) << run.output;
    EXPECT_NE(Summary(run).find(c.end), std::string::npos) << Summary(run);
  }
}

// A command the executor cannot run is the game's fatal error: its text on standard error and in
// the game folder's error log, exit code 1.
TEST_F(KvrunTest, AnUnknownCommandEndsTheRunWithTheFatalReport) {
  // The error log goes into the game folder, so the run gets its own copy of the data and writes
  // the log there instead of into the shared folder.
  for (const char* folder : {"gfx", "flics"})
    testsupport::CopyFolder(std::string(KV_GAME_DIR) + "/" + folder, Native(folder));
  const ProgramRun run = Kvrun({"--game-folder", folder_, "--level", "1", "--commands",
                                File("commands.txt", "3 9999 1\n")});
  // 9999 fits in a word, so it passes the reader of the command file and fails only when it is
  // run; hence exit code 1 and not 2.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("Illegal command in network buffer"), std::string::npos) << run.errors;
  EXPECT_EQ(ReadText("error.log"), "Error = Illegal command in network buffer\n");
}

TEST_F(KvrunTest, SnapshotsOfTwoRunsShowWhereTheyDiffer) {
  const std::vector<std::string> base = {"--level", "1", "--days", "4", "--snapshot-at", "2", "--snapshot"};
  // base ends in --snapshot, so the path has to come straight after it, before any other option is
  // added.
  auto args = [&](const std::string& snapshot) {
    std::vector<std::string> a = base;
    a.push_back(Native(snapshot));
    return a;
  };
  ASSERT_EQ(Kvrun(args("plain.snap")).exitCode, 0);
  std::vector<std::string> ended = args("ended.snap");
  ended.push_back("--commands");
  // Step 30 comes before the snapshot of day 2, so ended.snap already holds the change.
  ended.push_back(File("commands.txt", "30 848 2 4\n"));
  ASSERT_EQ(Kvrun(ended).exitCode, 0);

  const ProgramRun diff = Kvrun({"--diff", Native("plain.snap"), Native("ended.snap")});
  // The comparison exits with 0 whether or not the files differ; only the output tells. The single
  // line expected means that ending team 2's game shows in its flags and nowhere else in the
  // comparison.
  EXPECT_EQ(diff.exitCode, 0) << diff.errors;
  EXPECT_EQ(diff.output, "team[2].flags: 0x0 -> 0x2\n");
  const ProgramRun same = Kvrun({"--diff", Native("plain.snap"), Native("plain.snap")});
  EXPECT_EQ(same.exitCode, 0);
  EXPECT_EQ(same.output, "");

  // A day the run never reaches writes no snapshot, and says so.
  std::vector<std::string> early = {"--level", "1", "--steps", "30", "--snapshot-at", "3",
                                    "--snapshot", Native("late.snap")};
  // Thirty steps stop short of day 3. The options themselves were acceptable, so this counts as a
  // failed run with exit code 1, not as refused input.
  const ProgramRun late = Kvrun(early);
  EXPECT_EQ(late.exitCode, 1);
  EXPECT_NE(late.errors.find("the run ended before day 3"), std::string::npos) << late.errors;
  EXPECT_FALSE(Exists("late.snap"));

  // A cut file is refused, not read past its end.
  const std::string whole = ReadText("plain.snap");
  WriteText("cut.snap", whole.substr(0, whole.size() / 2));
  const ProgramRun cut = Kvrun({"--diff", Native("plain.snap"), Native("cut.snap")});
  EXPECT_EQ(cut.exitCode, 2);
  EXPECT_NE(cut.errors.find("damaged snapshot file"), std::string::npos) << cut.errors;
}

}  // namespace
