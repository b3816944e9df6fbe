// Inside the screen transitions: the pause between steps, which the tests replace.
#pragma once

#include <cstdint>

// Called after every shown step with the effect's pause in milliseconds (0 for effects that do not
// pause); sleeps that long.
extern void (*TransitionPause)(int32_t ms);
void SleepMilliseconds(int32_t ms);
