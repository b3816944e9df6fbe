// The person program, run once per sub-step for every person.
#pragma once

#include <cstdint>

struct OPPN;

// The person program; app/ installs it in its program-table row.
int32_t Intelligence_prg(OPPN* rec);
