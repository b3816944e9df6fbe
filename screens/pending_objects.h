// Placeholder declarations for the object records, until the selection state is built.
#pragma once

#include <cstdint>

// Number of persons whose sqf_selected is set.
extern int32_t NumSelected;
