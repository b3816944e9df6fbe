// The accounting allocator: zero-filled blocks, a running total and its high-water mark.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/errors.h"

extern int32_t MemTotal;
extern int32_t MemPeak;

// A zero-filled block of `size` bytes, or nullptr; `purpose` names it ("TeamData buffer").
void* MemAlloc(size_t size, const char* purpose);
// Returns a block and lowers MemTotal by `size`.
void MemFree(void* block, size_t size);

// A zero-filled block of `size` bytes as T*; no memory is fatal with `failure` as the message.
template <typename T>
T* MemAllocOrFail(size_t size, const char* purpose, const char* failure) {
  void* block = MemAlloc(size, purpose);
  if (!block) FatalError(failure, 0);
  return static_cast<T*>(block);
}

// Returns a block of `size` bytes, if there is one, and clears the pointer.
template <typename T>
void MemRelease(T*& block, size_t size) {
  if (block) MemFree(block, size);
  block = nullptr;
}
