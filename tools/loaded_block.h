// Data in the form LoadFile hands it out: a block from MemAlloc holding the size word and then
// the bytes. Tests and benchmarks register such blocks as if they had been loaded.
#pragma once

#include <cstdint>

#include "tools/bytes.h"

namespace tools {

// The data's address (the size word stands in front of it); FreeFile releases it.
uint8_t* LoadedBlock(const Bytes& bytes);

}  // namespace tools
