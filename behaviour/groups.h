// Groups of persons: a chain through `worker` from the leader, whose `leader` points to itself
// (as every member's does to it), all with the group's number in `groups`. A single member has
// the number and no leader.
#pragma once

struct OPPN;

// Takes the person out of its group: when it leads, the next member leads the rest; when it
// follows, it is cut out of the chain. A leader left alone is no group any more. The person's
// worker, leader and groups become 0.
void LeaveGroup(OPPN* p);
