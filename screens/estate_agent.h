// The estate agent's screen state that other screens read.
#pragma once

#include <cstdint>

// Nonzero while the estate agent shows its wide layout.
extern int32_t EstateAgentWide;
