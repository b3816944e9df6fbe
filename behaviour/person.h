// The person program (Intelligence_prg, declared with the other programs in world/programs.h):
// what it needs from the layers above it.
#pragma once

struct OPPN;


// The action and task operands that are fatal below 0 (stored below the number base).
inline constexpr const char kIllegalAction[] = "Illegal Action in Action List";
inline constexpr const char kIllegalTimeout[] = "Illegal Timeout in Action List";
inline constexpr const char kIllegalTask[] = "Illegal Task in Action List";
inline constexpr const char kIllegalDelay[] = "Illegal Delay Val in Action List";
