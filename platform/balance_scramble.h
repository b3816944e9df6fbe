// The scrambled form of the balance file, shared by the game's reader and the data-set builder.
// A plain file begins with ";"; any other file is scrambled byte by byte in file order:
//   plain[i] = ((stored[i] + counter(i)) ^ kRqXor) + kRqAdd - plain[i - 1]   (modulo 256)
// with counter(i) = kRqCounterStart + i and plain[-1] = 0.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint8_t kRqCounterStart = 0x5B;
constexpr uint8_t kRqXor = 0xC9;
constexpr uint8_t kRqAdd = 0x2E;
constexpr char kRqPlainMark = ';';

inline void RqUnscramble(uint8_t* bytes, size_t length) {
  uint8_t previous = 0;
  for (size_t i = 0; i < length; ++i) {
    uint8_t counter = static_cast<uint8_t>(kRqCounterStart + i);
    uint8_t mixed = static_cast<uint8_t>(static_cast<uint8_t>(bytes[i] + counter) ^ kRqXor);
    uint8_t plain = static_cast<uint8_t>(mixed + kRqAdd - previous);
    bytes[i] = plain;
    previous = plain;
  }
}

inline void RqScramble(uint8_t* bytes, size_t length) {
  uint8_t previous = 0;
  for (size_t i = 0; i < length; ++i) {
    uint8_t counter = static_cast<uint8_t>(kRqCounterStart + i);
    uint8_t plain = bytes[i];
    bytes[i] = static_cast<uint8_t>(
        static_cast<uint8_t>(static_cast<uint8_t>(plain + previous - kRqAdd) ^ kRqXor) - counter);
    previous = plain;
  }
}
