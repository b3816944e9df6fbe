// Sums and differences of 32-bit record words that stay in range: a word out of all reason (a
// damaged save, a hostile command) pins at the limit instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
inline int32_t SaturatingAdd(int32_t a, int64_t b) { return Saturate32(int64_t{a} + b); }
inline int32_t SaturatingSub(int32_t a, int64_t b) { return Saturate32(int64_t{a} - b); }
// a - b kept within ±INT32_MAX, so that its std::abs is defined too.
inline int32_t Gap(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} - b, -std::numeric_limits<int32_t>::max(),
                                                  std::numeric_limits<int32_t>::max()));
}
