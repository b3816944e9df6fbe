// Placeholder declarations for the object records, until the step clock is built.
#pragma once

#include <cstdint>

// Sub-steps executed.
extern int32_t LoopCounter;
