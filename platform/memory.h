// The accounting allocator: zero-filled blocks, a running total and its high-water mark.
#pragma once

#include <cstddef>
#include <cstdint>

extern int32_t MemTotal;
extern int32_t MemPeak;

// A zero-filled block of `size` bytes, or nullptr; `purpose` names it ("TeamData buffer").
void* MemAlloc(size_t size, const char* purpose);
// Returns a block and lowers MemTotal by `size`.
void MemFree(void* block, size_t size);
