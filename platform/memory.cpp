/*
 * Counts requested bytes around calloc and free, so MemFree must get the size MemAlloc was given.
 */
#include "platform/memory.h"

#include <cstdlib>

int32_t MemTotal = 0;
int32_t MemPeak = 0;

void* MemAlloc(size_t size, const char* /*purpose*/) {
  void* block = std::calloc(1, size ? size : 1);
  MemTotal += static_cast<int32_t>(size);
  if (MemTotal > MemPeak) MemPeak = MemTotal;
  return block;
}

void MemFree(void* block, size_t size) {
  std::free(block);
  MemTotal -= static_cast<int32_t>(size);
}
