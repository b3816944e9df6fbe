// Undesirables on their actions.
#pragma once

struct OPPN;

// The person's group gives up its action: the leader is marked aborted and every living member
// starts its action's abort list.
void AbortUndesAction(OPPN* p);
