// The introduction screen's letters (a placeholder until it lands: screens/pending_objects.cpp).
#pragma once

#include <cstdint>

struct OPPN;

// The introduction's letters; app/ installs it in its program-table row.
int32_t Text_prg(OPPN* rec);
