// The undesirables' helpers that other parts of the behaviour call.
#pragma once

#include <cstdint>

struct OPPN;

// One step of the whirl: 1 when it is over, 0 to go on.
int32_t WhirlStep(OPPN* p);
