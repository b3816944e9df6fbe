// Inside the sprite banks: the whole-bank check and the composite table's working boxes.
#pragma once

#include <cstdint>
#include <cstring>

// A u32 of a bank file (the count and offset words lie at any byte offset).
inline uint32_t BankWord(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// CheckSpriteBank's answers besides a damaged frame's number.
constexpr int32_t kBankSound = -1;
constexpr int32_t kBankBadTable = -2;  // the count, the offset table or the palette

// Checks a bank file of `size` bytes as the bank of `slot`: its table and palette lie inside the
// file, and so do every frame's header and rows, each row coding exactly w pixels. Returns
// kBankSound, kBankBadTable or the first damaged frame. The count must be at most 8192.
int32_t CheckSpriteBank(const uint8_t* data, uint32_t size, int32_t slot, bool shadow);

// Puts every composite box back to its built-in value (computed boxes become {-1, -1, -1, -1}).
void ResetCompositeBoxes();
