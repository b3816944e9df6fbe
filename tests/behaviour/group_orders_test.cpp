// Groups: LeaveGroup on each place in a chain, and GroupTeam dissolving and forming a group.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/groups.h"
#include "game/screen_requests.h"
#include "world/local_events.h"
#include "tests/behaviour/orders_fixture.h"

namespace behaviourtest {
namespace {

class GroupsTest : public OrdersTest {
 protected:
  // n persons of `team` chained as group `g`, the first leading.
  std::vector<OPPN*> Group(int32_t n, int32_t g, int32_t team = kMe) {
    std::vector<OPPN*> members;
    for (int32_t i = 0; i < n; ++i) members.push_back(AddPerson(kCharWorker, team, 2 + i, 7));
    for (int32_t i = 0; i < n; ++i) {
      members[i]->groups = g;
      if (n > 1) members[i]->leader.set(members[0]);
      if (i + 1 < n) members[i]->worker.set(members[i + 1]);
    }
    return members;
  }
  // The chain from `leader`: every member must point to it and carry group g.
  static std::vector<OPPN*> Chain(OPPN* leader, int32_t g) {
    std::vector<OPPN*> chain;
    for (OPPN* m = leader; m && chain.size() < 64; m = m->worker.get()) {
      EXPECT_EQ(m->groups, g);
      EXPECT_EQ(m->leader.get(), leader);
      chain.push_back(m);
    }
    return chain;
  }
  static void ExpectAlone(const OPPN* p) {
    EXPECT_EQ(p->groups, 0);
    EXPECT_FALSE(p->leader);
    EXPECT_FALSE(p->worker);
  }
};

TEST_F(GroupsTest, LeavingTheLeadTheMiddleOrTheEndKeepsTheRestAGroup) {
  {
    std::vector<OPPN*> g = Group(3, 4);
    LeaveGroup(g[0]);  // the next member leads the rest
    ExpectAlone(g[0]);
    EXPECT_EQ(Chain(g[1], 4), (std::vector<OPPN*>{g[1], g[2]}));
  }
  {
    std::vector<OPPN*> g = Group(3, 5);
    LeaveGroup(g[1]);  // cut out of the chain
    ExpectAlone(g[1]);
    EXPECT_EQ(Chain(g[0], 5), (std::vector<OPPN*>{g[0], g[2]}));
  }
  {
    std::vector<OPPN*> g = Group(2, 6);
    LeaveGroup(g[1]);  // the leader is left alone: no group any more
    ExpectAlone(g[1]);
    ExpectAlone(g[0]);
  }
  {
    std::vector<OPPN*> g = Group(2, 7);
    LeaveGroup(g[0]);  // the follower is left alone
    ExpectAlone(g[0]);
    ExpectAlone(g[1]);
  }
}

TEST_F(GroupsTest, GroupTeamDissolvesTheGroupAndFormsItFromTheList) {
  struct Case {
    const char* name;
    bool none;        // n = 0
    int32_t fresh;    // ungrouped persons listed after the old group's second member
    bool takeOther;   // then the leader of another group
    bool staleFirst;  // the first pair names nobody
    int32_t chain;    // members of the new chain
  };
  const Case cases[] = {
      {"dissolveOnly", true, 0, false, false, 0},
      {"single", false, 0, false, false, 1},
      {"three", false, 1, true, false, 3},
      {"staleLeader", false, 1, true, true, 0},
      {"fortyOneKeepForty", false, 39, true, false, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    std::vector<OPPN*> old = Group(3, 2);
    std::vector<OPPN*> other = Group(2, 3);
    std::vector<OPPN*> rivals = Group(2, 2, kRival);  // the same number in another team
    std::vector<OPPN*> listed;
    if (!c.none) listed.push_back(old[1]);
    for (int32_t i = 0; i < c.fresh; ++i)
      listed.push_back(AddPerson(kCharFixer, kMe, 2 + i % 12, 4));
    if (c.takeOther) listed.push_back(other[0]);
    Words pairs = Pairs(listed);
    if (c.staleFirst) pairs[0] = static_cast<uint16_t>(pairs[0] + 1);
    ClearLocalEvents();

    Execute(Words{697, kMe, 2, static_cast<uint16_t>(listed.size())} + pairs);
    Execute(Words{551} + Listed({old[2]}));  // the command behind it decodes

    EXPECT_EQ(old[2]->subactionList, ListIdle);
    ExpectAlone(old[0]);
    ExpectAlone(old[2]);
    EXPECT_EQ(Chain(rivals[0], 2).size(), 2u) << "another team's group 2 stays";
    int32_t leaves = 0;
    for (LocalEvent e; TakeLocalEvent(&e);) leaves += e.kind == LocalEventKind::kScreenLeave;
    EXPECT_EQ(leaves, c.chain > 0 ? 1 : 0) << "the panel screen rebuilds after the step";
    if (c.chain == 0) {
      if (!listed.empty()) ExpectAlone(listed[0]);
      EXPECT_EQ(Chain(other[0], 3).size(), 2u) << "nothing is formed, so nobody leaves";
      continue;
    }
    if (c.chain == 1) {
      EXPECT_EQ(listed[0]->groups, 2);
      EXPECT_FALSE(listed[0]->leader) << "a group of one has no leader link";
      EXPECT_FALSE(listed[0]->worker);
      continue;
    }
    std::vector<OPPN*> expected(listed.begin(), listed.begin() + c.chain);
    EXPECT_EQ(Chain(listed[0], 2), expected);
    if (static_cast<int32_t>(listed.size()) > c.chain) {
      EXPECT_EQ(Chain(other[0], 3).size(), 2u) << "the 41st pair is read and left out";
    } else {
      ExpectAlone(other[1]);
    }
  }
}

TEST_F(GroupsTest, APersonListedTwiceIsChainedOnce) {
  std::vector<OPPN*> p;
  for (int32_t i = 0; i < 3; ++i) p.push_back(AddPerson(kCharWorker, kMe, 3 + i, 7));
  Execute(Words{697, kMe, 1, 5} + Pairs({p[0], p[1], p[0], p[2], p[1]}));
  EXPECT_EQ(Chain(p[0], 1), (std::vector<OPPN*>{p[0], p[1], p[2]}));
}

}  // namespace
}  // namespace behaviourtest
