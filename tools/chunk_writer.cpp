/*
 * Builds the body of a form first and wraps it afterwards, because its length goes in front of it.
 */
#include "tools/chunk_writer.h"

#include <stdexcept>

namespace tools {

Bytes BuildChunkFile(const std::string& formType, const std::vector<Chunk>& chunks) {
  if (formType.size() != 4) throw std::invalid_argument("form type must be four characters");
  Bytes body;
  PutText(body, formType);
  for (const Chunk& chunk : chunks) {
    if (chunk.tag.size() != 4) throw std::invalid_argument("chunk tag must be four characters");
    PutText(body, chunk.tag);
    PutBigEndian32(body, static_cast<uint32_t>(chunk.data.size()));
    PutBytes(body, chunk.data);
    // The pad byte is left out of the chunk's length but counted in the form's: 3 data bytes store
    // length 3 and take 12 bytes.
    if (chunk.data.size() & 1) Put8(body, 0);
  }
  Bytes file;
  PutText(file, "FORM");
  PutBigEndian32(file, static_cast<uint32_t>(body.size()));
  PutBytes(file, body);
  return file;
}

}  // namespace tools
