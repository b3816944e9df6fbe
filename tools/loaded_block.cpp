/*
 * Copies the bytes into one MemAlloc block behind their count, which is stored in native byte
 * order.
 */
#include "tools/loaded_block.h"

#include <cstring>

#include "platform/memory.h"

namespace tools {

uint8_t* LoadedBlock(const Bytes& bytes) {
  auto* block = static_cast<uint8_t*>(MemAlloc(bytes.size() + 4, "file"));
  uint32_t size = static_cast<uint32_t>(bytes.size());
  std::memcpy(block, &size, 4);
  // Empty bytes may have a null data(), which memcpy must not be given.
  if (!bytes.empty()) std::memcpy(block + 4, bytes.data(), bytes.size());
  return block + 4;
}

}  // namespace tools
