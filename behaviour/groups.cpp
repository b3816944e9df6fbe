/*
 * Unlinks one person from a group's worker chain: a departing leader hands the rest to the next in
 * line, and a follower's gap is closed by walking down from the leader.
 */
#include "behaviour/groups.h"

#include "world/oppn.h"

namespace {

// A leader with nobody behind it is no group.
void DissolveIfAlone(OPPN* leader) {
  if (leader && !leader->worker) {
    leader->leader.set(nullptr);
    leader->groups = 0;
  }
}

}  // namespace

void LeaveGroup(OPPN* p) {
  OPPN* leader = p->leader.get();
  if (leader == p) {
    OPPN* next = p->worker.get();
    uint32_t guard = 0;
    for (OPPN* m = next; m && guard < kOppnSlots; m = m->worker.get(), ++guard) m->leader.set(next);
    DissolveIfAlone(next);
  } else if (leader) {
    OPPN* before = leader;
    uint32_t guard = 0;
    while (before && before->worker.get() != p && guard++ < kOppnSlots)
      before = before->worker.get();
    if (before && before->worker.get() == p) before->worker = p->worker;
    DissolveIfAlone(leader);
  }
  // Cleared last, because both branches above still read p's worker.
  p->worker.set(nullptr);
  p->leader.set(nullptr);
  p->groups = 0;
}
