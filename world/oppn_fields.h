// The field table of OPPN and the offsets of its reference fields in field order.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/record_fields.h"

extern const std::span<const FieldDesc> OppnFields;

// The 40 reference fields' byte offsets, ended by -1.
constexpr int kOppnRefFields = 40;
extern const std::array<int32_t, kOppnRefFields + 1> OppnPtrFields;
