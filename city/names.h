// The built-in name lists of characters and tenant families: runs of name texts in which a null
// entry ends a group. The first entry of each list is the empty name.
#pragma once

#include <cstdint>

constexpr int32_t kForenameGroups = 13;
constexpr int32_t kSurnameGroups = 14;
extern const char* const ForenameTable[];
extern const char* const SurnameTable[];
