/*
 * Holds the storage of the flag array, zero-filled at program start.
 */
#include "world/flags.h"

int32_t Flags[kFlagCount];
