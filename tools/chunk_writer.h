// Chunk files: a form of tagged chunks with big-endian lengths, as the game's chunk finder reads.
#pragma once

#include <string>
#include <vector>

#include "tools/bytes.h"

namespace tools {

struct Chunk {
  std::string tag;  // four characters
  Bytes data;
};

// "FORM", the length, the form type, then each chunk with its pad byte after odd lengths.
// Throws std::invalid_argument for a tag or form type that is not four characters.
Bytes BuildChunkFile(const std::string& formType, const std::vector<Chunk>& chunks);

inline void PutBigEndian32(Bytes& b, uint32_t v) {
  Put8(b, v >> 24);
  Put8(b, v >> 16);
  Put8(b, v >> 8);
  Put8(b, v);
}

}  // namespace tools
