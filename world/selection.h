// The selection of this machine's player.
#pragma once

#include <cstdint>

// Number of persons whose sqf_selected is set.
extern int32_t NumSelected;

struct OPPN;
// Clears the person's selection flag, counting it off NumSelected.
void Deselect(OPPN* p);
