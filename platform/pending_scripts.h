// Placeholder declarations for tasks, until the texts and the balance tables are built.
#pragma once

#include <cstdint>

// Decimal digits with a thousands separator between groups of three, "-" in front when negative;
// the result lives in one static buffer.
const char* FormatNumber(int32_t n);
// The TeamInfo name of a team and the CHARACTERS name of a character type; null outside the
// tables.
const char* TeamNameOf(int32_t team);
const char* CharTypeNameOf(int32_t type);
