/*
 * Defines the shared Flags array, whose entries all start at 0.
 */
#include "game/flags.h"

int32_t Flags[kFlagCount];
