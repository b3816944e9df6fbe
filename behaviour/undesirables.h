// Undesirables on their actions, and the whirl's step.
#pragma once

#include <cstdint>

struct OPPN;

// The person's group gives up its action: the leader is marked aborted and every living member
// starts its action's abort list.
void AbortUndesAction(OPPN* p);
// One step of the whirl: 1 when it is over, 0 to go on.
int32_t WhirlStep(OPPN* p);
