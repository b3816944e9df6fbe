// The selection of this machine: never sent, saved through the Var table.
#pragma once

#include <cstdint>

// Persons whose sqf_selected is set.
extern int32_t NumSelected;
