// The person program (a placeholder until it lands: behaviour/pending_objects.cpp).
#pragma once

#include <cstdint>

struct OPPN;

// The person program; app/ installs it in its program-table row.
int32_t Intelligence_prg(OPPN* rec);
