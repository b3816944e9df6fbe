// Placeholder declarations for the object records, until the action lists are built.
#pragma once

#include <cstdint>

// The built-in action-list area, SofAct up to (not including) EofAct: 32-bit words. A list
// position is a byte offset from SofAct.
extern const uint32_t* SofAct;
extern const uint32_t* EofAct;
