// A stream of orders to people replayed in the headless runner: the same stream gives the same
// world day by day, and the orders do change it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/headless_runner.h"
#include "tests/behaviour/orders_fixture.h"

// DayHash prints through this.
void PrintTo(const DayHash& d, std::ostream* os) {
  *os << "{day " << d.day << ", " << std::hex << d.hash << "}";
}

namespace behaviourtest {
namespace {

// Plays one fixed city with or without its orders, so that two ordered games can be compared with
// each other and with an idle one.
class OrdersReplayTest : public OrdersTest {
 protected:
  // What one game leaves to compare: a hash for each day and the commands the runner logged as
  // executed.
  struct Run {
    std::vector<DayHash> hashes;
    std::vector<ExecutedCommand> log;
  };
  // A game on the runner with the test's city and people, fed the stream when `ordered`.
  Run Play(bool ordered) {
    HeadlessRunner runner;
    // SetUp has already built a city, and an earlier Play has left its own world behind. Starting
    // over gives each game the same beginning, and BuildCity points rivalHouse, ownHouse and hq at
    // this game's houses.
    ResetWorld();
    BuildCity();
    HOUSE* abode = AddHouse(kMe, kHouseHooker, 2, 6, 5, 7);
    std::vector<OPPN*> mine, rivals;
    for (int32_t i = 0; i < 4; ++i) mine.push_back(AddPerson(kCharWorker, kMe, 1 + 2 * i, 9));
    OPPN* gangster = AddPerson(kCharGangster, kMe, 9, 9);
    OPPN* fixer = AddPerson(kCharFixer, kMe, 11, 9);
    for (int32_t i = 0; i < 2; ++i) rivals.push_back(AddPerson(kCharWorker, kRival, 3 + 4 * i, 0));
    OPPN* hooker = AddPerson(kCharHooker, kMe, 13, 9);
    hooker->actioncode = kActHooker4Strip;
    // The script is built only after all the people and houses exist, because Ref and Listed read
    // slots and ids on the spot. An idle game has the same people, so only the orders can make it
    // differ.
    if (ordered)
      runner.Script({
          {3, Words{552, 0xFFFF, 0, 120, 8, 0} + Listed({mine[0], mine[1], mine[2]})},
          {6, Words{553} + Ref(rivalHouse) + Words{40, 40, 1} + Listed({mine[3]})},
          {9, Words{697, kMe, 1, 3} + Pairs({mine[0], mine[1], mine[2]})},
          {12, Words{549} + Ref(rivals[0]) + Listed({gangster, mine[0], mine[1]})},
          {15, Words{550} + Ref(rivalHouse) + Words{0x8000} + Listed({gangster, fixer})},
          {18, Words{554} + Ref(fixer)},
          {21, Words{841} + Ref(hooker) + Words{kActHooker4Strip, 83, 4}},
          {24, Words{842} + Ref(hooker) + Words{200, 150}},
          {27, Words{581} + Ref(abode) + Words{kActHooker5Distract}},
          {30, Words{697, kMe, 1, 0}},
          {33, Words{559} + Listed({mine[2], mine[3]})},
          {36, Words{555} + Ref(mine[1]) + Ref(ownHouse)},
          {39, Words{551} + Listed({mine[0]})},
      });
    EXPECT_TRUE(runner.RunSteps(160));
    return {runner.DayHashes(), runner.CommandLog()};
  }
};

TEST_F(OrdersReplayTest, TheSameOrdersGiveTheSameDaysAndChangeTheWorld) {
  const Run first = Play(true);
  const Run second = Play(true);
  const Run idle = Play(false);
  // Guards against an empty comparison: two empty lists would be equal, and back() below needs an
  // element.
  ASSERT_GE(first.hashes.size(), 7u);
  EXPECT_EQ(first.hashes, second.hashes);
  EXPECT_EQ(first.log, second.log);
  int32_t orders = 0;
  // Entries of code 833 are left out, so the count must match the 13 script entries, which shows
  // that none was dropped.
  for (const ExecutedCommand& c : first.log) orders += c.code != 833;
  EXPECT_EQ(orders, 13);
  // With equal lengths the two back() calls compare the same position in both games. Only the last
  // hash is compared, so the effect of the orders has to last to the end.
  ASSERT_EQ(idle.hashes.size(), first.hashes.size());
  EXPECT_NE(idle.hashes.back(), first.hashes.back());
}

}  // namespace
}  // namespace behaviourtest
