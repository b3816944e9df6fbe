// Placeholders for tasks: no house exists yet, so no house has flags.
#include "city/pending_scripts.h"

uint32_t HouseFlagsOf(const HOUSE*) { return 0; }
