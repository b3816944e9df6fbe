// The pointer-field lists of the saved records: per record the byte offsets of the fields that
// saving turns into references and loading back, in ascending order, ended by -1. The records are
// written raw, so these offsets are part of the save format.
#pragma once

#include <array>
#include <cstdint>

#include "world/oppn_fields.h"  // OppnPtrFields, taken from the object record's field table

extern const std::array<int32_t, 6> TeamDataPtrFields;
extern const std::array<int32_t, 8> HousePtrFields;
extern const std::array<int32_t, 5> HBlkPtrFields;
extern const std::array<int32_t, 3> PolicePtrFields;
