// The self-running demo through the headless runner: the characters it starts with, and sixty
// game days that come out the same twice.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

#include "app/headless_runner.h"
#include "city/level_tables.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "tests/city/level_fixture.h"
#include "world/characters.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace citytest {
namespace {

constexpr int32_t kDemoWorkers = 6;
constexpr int32_t kStepsPerDay = 20;

using PerTeam = std::array<int32_t, kTeamCount>;

std::vector<OPPN*> Persons() {
  std::vector<OPPN*> out;
  for (OPPN* r = OppnList->nextchar.get(); r && r->nextchar; r = r->nextchar.get()) out.push_back(r);
  return out;
}

// Persons on the character list that have not started dying.
PerTeam AliveByTeam() {
  PerTeam alive{};
  for (const OPPN* p : Persons())
    if (p->teamno >= 0 && p->teamno < kTeamCount && !(p->flags2 & OF2_DESTRPART1)) ++alive[p->teamno];
  return alive;
}

class DemoRunTest : public LevelTest {};

TEST_F(DemoRunTest, EachGangStartsWithTheTablesCountsAndItsWorkersInThrees) {
  HeadlessRunner runner({.level = kDemoLevel, .demo = true});
  // The demo's level counts as a late one; its workers are six a gang whatever the table says.
  std::array<std::array<int32_t, kCharTypeCount>, kTeamCount> want{}, got{};
  for (int32_t team = 1; team < kTeamCount; ++team)
    for (int32_t type = 0; type < kCharTypeCount; ++type) {
      const int32_t n = type == kCharWorker ? kDemoWorkers : CHARACTERS[static_cast<size_t>(type)].startCountHigh;
      want[type == kCharWaster ? kTeamCouncil : team][type] += n;
    }
  for (const OPPN* p : Persons()) {
    ASSERT_GE(p->teamno, 0);
    ASSERT_LT(p->teamno, kTeamCount);
    ASSERT_GE(p->oppntype, 0);
    ASSERT_LT(p->oppntype, kCharTypeCount);
    ++got[p->teamno][p->oppntype];
  }
  for (int32_t team = 0; team < kTeamCount; ++team) EXPECT_EQ(got[team], want[team]) << "team " << team;

  // Every worker is in a group of three of its own gang: a leader that leads itself and a chain
  // of two more through `worker`.
  std::array<int32_t, kTeamCount> groups{};
  for (OPPN* w = OppnList->nextworker.get(); w && w->nextworker; w = w->nextworker.get()) {
    ASSERT_NE(w->leader.get(), nullptr) << "a worker outside every group";
    if (w->leader.get() != w) continue;
    ++groups[w->teamno];
    std::vector<OPPN*> chain{w};
    for (OPPN* m = w->worker.get(); m && chain.size() < 4; m = m->worker.get()) chain.push_back(m);
    ASSERT_EQ(chain.size(), 3u);
    for (const OPPN* m : chain) {
      EXPECT_EQ(m->teamno, w->teamno);
      EXPECT_EQ(m->leader.get(), w);
    }
  }
  for (int32_t team = 1; team < kTeamCount; ++team) EXPECT_EQ(groups[team], kDemoWorkers / 3) << team;
}

TEST_F(DemoRunTest, SixtyDaysComeOutTheSameTwice) {
  constexpr int32_t kDays = 60;
  std::vector<DayHash> first;
  PerTeam firstAlive{};
  for (int32_t run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    HeadlessRunner runner({.level = kDemoLevel, .demo = true});
    ASSERT_TRUE(runner.RunSteps(kDays * kStepsPerDay));
    EXPECT_EQ(ErrorFlag.load(), 0);
    const std::vector<DayHash>& hashes = runner.DayHashes();
    ASSERT_EQ(hashes.size(), static_cast<size_t>(kDays));
    for (int32_t day = 0; day < kDays; ++day) EXPECT_EQ(hashes[static_cast<size_t>(day)].day, day);
    const PerTeam alive = AliveByTeam();
    if (run == 0) {
      first = hashes;
      firstAlive = alive;
      std::printf("persons alive after %d days (Council, Green, Red, Blue, Yellow): %d %d %d %d %d\n",
                  kDays, alive[0], alive[1], alive[2], alive[3], alive[4]);
      continue;
    }
    EXPECT_EQ(hashes, first);
    EXPECT_EQ(alive, firstAlive);
  }
}

}  // namespace
}  // namespace citytest
