// The action-list area that the person program reads, SofAct up to (not including) EofAct: 32-bit
// words, a list position being a byte offset from SofAct. app/ installs the behaviour's built-in
// lists at start-up; tests may point the area at lists of their own.
#pragma once

#include <array>
#include <cstdint>

#include "world/refs.h"

extern const uint32_t* SofAct;
extern const uint32_t* EofAct;

// The lists StartTask may start on a dead person: the die list and the knock-out list.
extern std::array<ActRef, 2> DeathLists;
