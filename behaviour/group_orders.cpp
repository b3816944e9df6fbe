// GroupTeam: team, group number, n, then n (id, index) pairs. Group g of the team is dissolved
// and, when n is not 0, formed again from the listed persons, the first leading.
#include <algorithm>

#include "behaviour/groups.h"
#include "world/local_events.h"
#include "behaviour/orders_internal.h"
#include "behaviour/people_commands.h"
#include "platform/game_globals.h"
#include "world/objects.h"

namespace {

constexpr int32_t kGroupMost = 40;
constexpr int32_t kFirstPair = 3;

}  // namespace

bool CmdGroupTeamCheck(const CommandWords&) { return true; }
void CmdGroupTeamApply(const CommandWords& w) {
  const int32_t team = w[0];
  const int32_t group = w[1];
  // Pairs beyond the 40th are read with the command and left out.
  const int32_t kept =
      std::min({static_cast<int32_t>(w[2]), kGroupMost, (w.count - kFirstPair) / 2});
  ForEachCharacter([&](OPPN* c) {
    if (c->teamno == team && c->groups == group) LeaveGroup(c);
  });
  if (kept <= 0) return;
  auto member = [&](int32_t i) {
    return CommandPerson(w[kFirstPair + 2 * i + 1], w[kFirstPair + 2 * i]);
  };
  OPPN* leader = member(0);
  if (!leader) return;
  for (int32_t i = 0; i < kept; ++i)
    if (OPPN* m = member(i)) LeaveGroup(m);
  leader->worker.set(nullptr);
  leader->groups = group;
  if (kept >= 2) leader->leader.set(leader);
  OPPN* last = leader;
  for (int32_t i = 1; i < kept; ++i) {
    OPPN* m = member(i);
    // A person listed twice is chained once.
    if (!m || m->leader.get() == leader) continue;
    m->worker.set(nullptr);
    m->groups = group;
    m->leader.set(leader);
    last->worker.set(m);
    last = m;
  }
  if (leader->teamno == MyTeam) PostLocalEvent({LocalEventKind::kScreenLeave});
}
